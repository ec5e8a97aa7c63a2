/*
 * Starts an X server as a child process, learns its display number through a pipe, and returns an
 * object that owns the process and its folder. xvfb() and dummyXorg() prepare a folder and
 * arguments for start(), which waits in readDisplayNumber(). When that fails, start() stops the
 * child, explains why in whyNot and removes the folder. The server's output lands in a file in
 * that folder, so it can be read only while the folder exists.
 */
#include "test_support/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>

namespace zarnavel::test_support {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOutputFile = "server-output.txt";

// Modelines whose dot clock divides exactly by the totals, so each rate is a whole number of hertz. The
// first is the mode the server starts in.
constexpr const char* kDummyXorgConf = R"(
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Monitor"
  Identifier "Monitor0"
  HorizSync 1.0 - 1000.0
  VertRefresh 1.0 - 1000.0
  Modeline "1280x1024" 100.8 1280 1328 1440 1600 1024 1027 1034 1050 +hsync +vsync
  Modeline "1024x768" 60.0 1024 1048 1184 1250 768 771 777 800 -hsync -vsync
  Modeline "1024x768_75" 75.0 1024 1048 1184 1250 768 771 777 800 -hsync -vsync
  Modeline "800x600" 37.5 800 840 968 1000 600 601 605 625 +hsync +vsync
  Modeline "640x480" 24.0 640 656 752 800 480 490 492 500 -hsync -vsync
EndSection
Section "Device"
  Identifier "Card0"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "Screen0"
  Device "Card0"
  Monitor "Monitor0"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1280x1024" "1024x768" "1024x768_75" "800x600" "640x480"
    Virtual 1920 1440
  EndSubSection
EndSection
Section "ServerLayout"
  Identifier "Layout0"
  Screen "Screen0"
EndSection
)";

/// The number the server writes once it accepts connections; empty, with the reason, when it does not.
std::string readDisplayNumber(int fd, milliseconds timeout, std::string& whyNot) {
    std::string number;
    // One deadline covers the whole number, so digits that trickle in cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            whyNot = "reported no display in time";
            return {};
        }
        pollfd wait{fd, POLLIN, 0};
        // Both a timeout and an interrupted poll go round again; the time left is worked out
        // afresh, and the check above ends the loop.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        // A read of 0 means that no write end is open any more, which shows a server that died at
        // once without waiting for the deadline.
        if (read(fd, &c, 1) <= 0) {
            whyNot = "ended before it reported a display";
            return {};
        }
        // The newline marks the number as complete: "1" alone might be the start of "12". A
        // newline before the first digit is skipped.
        if (c != '\n')
            number += c;
        else if (!number.empty())
            return number;
    }
}

std::string tailOf(const fs::path& file, std::size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string tail;
    // With 40 lines and a limit of 15 this starts at index 25. The comparison keeps the unsigned
    // subtraction from wrapping when the file is shorter. A file that cannot be opened gives an
    // empty tail.
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + "\n";
    return tail;
}

} // namespace

// Each failing path removes the folder; on success it belongs to the XServer, whose destructor
// removes it. argv must hold at least the program's name.
std::unique_ptr<XServer> XServer::start(std::vector<std::string> argv, const fs::path& folder,
                                        milliseconds timeout, std::string& whyNot) {
    int ready[2];
    // O_CLOEXEC keeps both ends from leaking into other programs the test starts; keepFd is what
    // lets this child hold the write end.
    if (pipe2(ready, O_CLOEXEC) != 0) {
        fs::remove_all(folder);
        whyNot = "cannot make a pipe";
        return nullptr;
    }
    const std::string program = argv.front();
    argv.insert(argv.begin() + 1, {"-displayfd", std::to_string(ready[1])});
    const std::string output = (folder / kOutputFile).string();
    auto server = Child::start({.argv = argv, .outFile = output, .errFile = output, .keepFd = ready[1]});
    // The parent's copy has to be closed before reading. While it is open, the pipe never reports
    // its end, and a dead server would cost the full timeout.
    close(ready[1]);
    // This reason stands when there is no child, as readDisplayNumber() is then not called to
    // replace it.
    std::string why = "could not be started";
    std::string number = server ? readDisplayNumber(ready[0], timeout, why) : std::string();
    close(ready[0]);
    if (number.empty()) {
        // The order matters: stopping first lets the server write its last lines, and the tail is
        // read before the folder goes.
        if (server) server->stop(milliseconds(10'000));
        whyNot = program + " " + why + "; its last output:\n" + tailOf(output, 15);
        fs::remove_all(folder);
        return nullptr;
    }
    return std::unique_ptr<XServer>(new XServer(folder, std::move(server), ":" + number));
}

std::unique_ptr<XServer> XServer::xvfb(std::string& whyNot) {
    const std::string folder = makeTemporaryFolder("zarnavel-xvfb");
    if (folder.empty()) {
        whyNot = "cannot make a temporary folder";
        return nullptr;
    }
    // With -noreset the server does not reset when its last client leaves, as happens after each
    // short-lived tool.
    auto server = start({"Xvfb", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, folder,
                        milliseconds(20'000), whyNot);
    if (!server) whyNot += "(is the package xvfb installed?)";
    return server;
}

std::unique_ptr<XServer> XServer::dummyXorg(std::string& whyNot) {
    const std::string folder = makeTemporaryFolder("zarnavel-xorg");
    if (folder.empty()) {
        whyNot = "cannot make a temporary folder";
        return nullptr;
    }
    const fs::path dir = folder;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server reads it.
    std::ofstream(dir / "xorg.conf") << kDummyXorgConf;
    // A configuration folder of its own keeps the machine's snippets out.
    fs::create_directory(dir / "xorg.conf.d");
    std::ofstream(dir / "xorg.conf.d" / "00-none.conf") << "# nothing beyond xorg.conf\n";
    return start({"Xorg", "-config", (dir / "xorg.conf").string(), "-configdir",
                  (dir / "xorg.conf.d").string(), "-noreset", "-nolisten", "tcp", "-logfile",
                  (dir / "xorg.log").string(), "-novtswitch", "-sharevts"},
                 dir, milliseconds(30'000), whyNot);
}

XServer::~XServer() {
    // The server goes first because it still writes into the folder. The error_code overload keeps
    // a failed removal from throwing out of the destructor.
    server_->stop(milliseconds(10'000));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string XServer::outputTail(std::size_t lines) const {
    return tailOf(folder_ / kOutputFile, lines);
}

} // namespace zarnavel::test_support
