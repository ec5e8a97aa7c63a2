// X servers for tests: each on a display it picks itself (-displayfd), in a temporary folder of its own, and
// stopped by its destructor, also when a test fails half-way.
#pragma once

#include "test_support/process.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zarnavel::test_support {

class XServer {
  public:
    /// Xvfb with one screen of 1024 by 768 at depth 24.
    static std::unique_ptr<XServer> xvfb(std::string& whyNot);
    /// Xorg with the dummy video driver at depth 24, which can switch modes. It starts in 1280x1024 at 60 Hz
    /// and offers, among the driver's own, the modes "1024x768" (60 Hz), "1024x768_75", "800x600" and
    /// "640x480" (60 Hz).
    static std::unique_ptr<XServer> dummyXorg(std::string& whyNot);

    /// Stops the server (TERM, then KILL after a few seconds) and removes its folder.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// ":N", for $DISPLAY.
    const std::string& name() const { return name_; }
    /// The last lines the server wrote, for a failure message.
    std::string outputTail(std::size_t lines = 30) const;

  private:
    XServer(std::filesystem::path folder, std::unique_ptr<Child> server, std::string name)
        : folder_(std::move(folder)), server_(std::move(server)), name_(std::move(name)) {}
    /// Starts `argv` plus -displayfd; takes over `folder`, which holds what the arguments name.
    static std::unique_ptr<XServer> start(std::vector<std::string> argv, const std::filesystem::path& folder,
                                          milliseconds timeout, std::string& whyNot);

    std::filesystem::path folder_;
    std::unique_ptr<Child> server_;
    std::string name_;
};

} // namespace zarnavel::test_support
