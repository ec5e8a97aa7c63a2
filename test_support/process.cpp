/*
 * Starts child processes, waits for them with a time limit and collects their output through
 * files. start() forks and hands back a Child that owns the pid. wait() polls through reap(),
 * which stores the exit status once, so the pid is not waited on again after that. stop(), which
 * the destructor also runs, ends a child that is still going, and runToEnd() joins these steps for
 * a single command.
 */
#include "test_support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace zarnavel::test_support {

namespace {

// Starts from this process's own environment and lays launch.env over it; an entry without a value
// removes the variable.
std::vector<std::string> environmentFor(const Launch& launch) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : launch.env) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : variables)
        out.push_back(name + "=" + value);
    return out;
}

// The pointers borrow each word's buffer, so the words must outlive them unchanged. The null at
// the end is what exec stops at.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (auto& word : words)
        out.push_back(word.data());
    out.push_back(nullptr);
    return out;
}

void redirect(const std::string& file, int fd) {
    int target = open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (target >= 0) dup2(target, fd);
}

} // namespace

std::unique_ptr<Child> Child::start(const Launch& launch) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> words = launch.argv;
    std::vector<std::string> envWords = environmentFor(launch);
    std::vector<char*> argv = pointers(words), envp = pointers(envWords);
    const std::string cannotRun = "cannot run " + (words.empty() ? std::string() : words[0]) + "\n";
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        // The child goes with the test, even when the test dies without cleaning up.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come, but the parent
        // pid has already changed.
        if (getppid() != parent) _exit(127);
        int input = open("/dev/null", O_RDONLY);
        if (input >= 0) dup2(input, STDIN_FILENO);
        redirect(launch.outFile, STDOUT_FILENO);
        // Two opens of one file would write over each other.
        if (!launch.errFile.empty() && launch.errFile == launch.outFile)
            dup2(STDOUT_FILENO, STDERR_FILENO);
        else
            redirect(launch.errFile, STDERR_FILENO);
        // Clears close-on-exec, so this descriptor stays open in the new program.
        if (launch.keepFd >= 0) fcntl(launch.keepFd, F_SETFD, 0);
        if (!words.empty()) execvpe(argv[0], argv.data(), envp.data());
        // Reached only when execvpe failed or argv was empty.
        if (write(STDERR_FILENO, cannotRun.data(), cannotRun.size()) < 0) _exit(126);
        _exit(127);
    }
    return std::unique_ptr<Child>(new Child(pid));
}

Child::~Child() {
    stop();
}

bool Child::reap(bool block) {
    if (status_) return true;
    int status = 0;
    pid_t got = waitpid(pid_, &status, block ? 0 : WNOHANG);
    if (got == pid_) {
        // A child ended by SIGKILL, signal 9, reads as 137, as in a shell.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    // No such child is left to collect, so -1 stands for a status that cannot be known.
    if (got < 0 && errno == ECHILD) status_ = -1;
    return status_.has_value();
}

// Looks at least once, even with a zero timeout. A nullopt leaves the child as it is.
std::optional<int> Child::wait(milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return status_;
}

void Child::stop(milliseconds grace) {
    if (reap(false)) return;
    kill(pid_, SIGTERM);
    if (wait(grace)) return;
    kill(pid_, SIGKILL);
    reap(true);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string makeTemporaryFolder(const std::string& stem) {
    std::string folder = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's in folder itself; an empty result means failure.
    return mkdtemp(folder.data()) ? folder : std::string();
}

Outcome runToEnd(Launch launch, milliseconds timeout) {
    Outcome outcome;
    const std::string folder = makeTemporaryFolder("zarnavel-run");
    if (folder.empty()) return outcome;
    launch.outFile = folder + "/out";
    launch.errFile = folder + "/err";
    if (auto child = Child::start(launch)) {
        outcome.status = child->wait(timeout);
        // Ends a child that ran out of time before its files are read and removed; the status is
        // then empty.
        child->stop();
    }
    outcome.out = readFile(launch.outFile);
    outcome.err = readFile(launch.errFile);
    std::filesystem::remove_all(folder);
    return outcome;
}

} // namespace zarnavel::test_support
