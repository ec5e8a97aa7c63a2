#include "host/sdl/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zarnavel::sdl {

namespace {

/// Closes the descriptor when the read is done, whichever way it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, size_t limit, std::string& why) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat about {};
    if (::fstat(file.fd, &about) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(about.st_mode)) {
        why = "not a file";
        return std::nullopt;
    }
    if (static_cast<uint64_t>(about.st_size) > limit) {
        why = "larger than " + std::to_string(limit >> 20) + " MB";
        return std::nullopt;
    }
    // The file may change while it is read: never read past the limit, whatever it grows to.
    std::vector<uint8_t> bytes(static_cast<size_t>(about.st_size));
    size_t have = 0;
    while (true) {
        if (have == bytes.size()) {
            if (bytes.size() >= limit + 1) break;
            bytes.resize(std::min(limit + 1, bytes.size() + 4096));
        }
        ssize_t got = ::read(file.fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    if (have > limit) {
        why = "larger than " + std::to_string(limit >> 20) + " MB";
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

} // namespace zarnavel::sdl
