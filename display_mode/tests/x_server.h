// An X server for a test: started on a free display in a temporary folder, always stopped by the destructor.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zarnavel::tarvex::test_support {

class XServer {
  public:
    /// Starts `program` with `arguments` plus -displayfd, in a fresh temporary folder that `setUp` may fill
    /// first (it gets the folder; the arguments may name files in it as "{dir}/..."). Waits at most
    /// `timeoutSeconds` for the server to report its display. On failure returns nothing and says why.
    static std::unique_ptr<XServer> start(const std::string& program, std::vector<std::string> arguments,
                                          void (*setUp)(const std::filesystem::path& folder),
                                          int timeoutSeconds, std::string& whyNot);

    /// Stops the server (TERM, then KILL after a few seconds), waits for it and removes the folder.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// ":N", for $DISPLAY.
    const std::string& displayName() const { return displayName_; }
    const std::filesystem::path& folder() const { return folder_; }
    /// The last lines the server wrote to its output file, for a failure message.
    std::string outputTail() const;

  private:
    XServer(int pid, std::filesystem::path folder, std::string displayName);

    int pid_;
    std::filesystem::path folder_;
    std::string displayName_;
};

/// The whole output of a command run through the shell, and whether it exited with 0.
struct CommandResult {
    bool ok = false;
    std::string output;
};
CommandResult runCommand(const std::string& command);

} // namespace zarnavel::tarvex::test_support
