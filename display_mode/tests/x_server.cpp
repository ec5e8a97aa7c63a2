// Starts an X server with -displayfd (it picks a free display and reports it when it is ready) and stops it.
#include "display_mode/tests/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace zarnavel::tarvex::test_support {
namespace {

// Runs an X server as a child process for the life of an XServer object. start makes the folder
// and a pipe, forks, and hands out the object only after the display number has come through the
// pipe. The server's output goes to this file in the folder, and failure messages quote its end,
// so it has to be read before the folder is removed. The destructor ends the process first and
// then deletes the folder.
constexpr const char* outputFile = "server-output.txt";

// The search resumes behind the inserted text, so a folder name that itself held the mark could
// not cause an endless loop. With /tmp/a, "{dir}/x.conf" becomes "/tmp/a/x.conf".
std::string replaceFolder(std::string text, const std::string& folder) {
    const std::string mark = "{dir}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + folder.size()))
        text.replace(at, mark.size(), folder);
    return text;
}

// Waits for the child to end, at most `seconds`; true when it has ended (and was reaped).
bool waitForExit(int pid, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        const int reaped = waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid returns 0 while the child still runs. ECHILD means there is no
        // such child left to wait for, which counts as ended.
        if (reaped == pid || (reaped < 0 && errno == ECHILD)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Each wait also reaps the child, so no zombie remains. The two waits together take at most about
// 20 seconds.
void stop(int pid) {
    kill(pid, SIGTERM);
    if (!waitForExit(pid, 10)) {
        kill(pid, SIGKILL);
        waitForExit(pid, 10);
    }
}

std::string tailOf(const std::filesystem::path& file, std::size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string tail;
    // Comparing before subtracting keeps the unsigned result from wrapping. 40 lines with a limit
    // of 15 start at index 25; 10 lines start at 0.
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + "\n";
    return tail;
}

} // namespace

std::unique_ptr<XServer> XServer::start(const std::string& program, std::vector<std::string> arguments,
                                        void (*setUp)(const std::filesystem::path&), int timeoutSeconds,
                                        std::string& whyNot) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvex-x-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        whyNot = "cannot make a temporary folder";
        return nullptr;
    }
    const std::filesystem::path folder = pattern;
    // Runs before the fork, so files named in the arguments exist when the server starts.
    if (setUp) setUp(folder);

    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        std::filesystem::remove_all(folder);
        whyNot = "cannot make a pipe";
        return nullptr;
    }
    // Everything the child needs is made before the fork.
    std::vector<std::string> words{program, "-displayfd", std::to_string(ready[1])};
    for (auto& argument : arguments)
        words.push_back(replaceFolder(argument, folder.string()));
    // These pointers lead into the strings in words, so words must not change from here until the
    // exec.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string output = (folder / outputFile).string();
    const std::string cannotRun = "cannot run " + program + "\n";
    const int parent = getpid();

    const int pid = fork();
    if (pid == 0) {
        // The server goes with the test even if the test dies without cleaning up.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after prctl. If it died between fork and
        // prctl, the parent id has already changed, and the child leaves by itself.
        if (getppid() != parent) _exit(127);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        fcntl(ready[1], F_SETFD, 0); // the server writes its display number here
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. Stderr normally leads to the output file by now, so this
        // message shows up in the tail that start reports.
        if (write(STDERR_FILENO, cannotRun.data(), cannotRun.size()) < 0) _exit(126);
        _exit(127);
    }
    // The parent must give up its write end, or the read below would never see end of file when
    // the server dies.
    close(ready[1]);
    if (pid < 0) {
        close(ready[0]);
        std::filesystem::remove_all(folder);
        whyNot = "cannot fork";
        return nullptr;
    }

    // The display number arrives as a line once the server accepts connections; end of file means it died.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool done = false, failed = false;
    while (!done && !failed) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{ready[0], POLLIN, 0};
        // A timeout or an interrupting signal goes back to the top, where the time left is worked
        // out again.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        // Reads one byte at a time up to the newline. An empty line is ignored; "7" and a newline
        // give the display name ":7".
        const ssize_t got = read(ready[0], &c, 1);
        if (got <= 0)
            failed = true;
        else if (c == '\n')
            done = !number.empty();
        else
            number += c;
    }
    close(ready[0]);
    if (!done) {
        // The server is stopped before its output is read, so the tail includes what it wrote
        // while ending.
        stop(pid);
        std::ostringstream why;
        why << program << (failed ? " ended before it reported a display" : " reported no display in time")
            << "; its last output:\n"
            << tailOf(folder / outputFile, 15);
        whyNot = why.str();
        std::filesystem::remove_all(folder);
        return nullptr;
    }
    return std::unique_ptr<XServer>(new XServer(pid, folder, ":" + number));
}

XServer::XServer(int pid, std::filesystem::path folder, std::string displayName)
    : pid_(pid), folder_(std::move(folder)), displayName_(std::move(displayName)) {}

XServer::~XServer() {
    stop(pid_);
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string XServer::outputTail() const {
    return tailOf(folder_ / outputFile, 30);
}

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    for (std::size_t got; (got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    // A command killed by a signal is not ok, whatever it printed.
    result.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace zarnavel::tarvex::test_support
