// The program's side of libtarvex.so: the three display-mode calls, bound by file name at the first call.
#pragma once

#include "common/display_mode_calls.h"

#include <cstdint>
#include <filesystem>

namespace zarnavel {

/// Loads "libtarvex.so" from a given folder (the program's own) with dlopen at the first of the three calls
/// and looks each function up by name at its own first call, keeping it for later calls. The library stays
/// loaded until the process ends. If the file or a function is missing, one line on stderr says so, once,
/// and that call returns 0 without touching its four values.
class TarvexBinding final : public DisplayModeCalls {
  public:
    explicit TarvexBinding(std::filesystem::path folder);

    int32_t enumDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                        int32_t& refreshRate) override;
    int32_t getDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) override;
    int32_t setDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) override;

    static constexpr const char* fileName = "libtarvex.so";

  private:
    using Function = int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*);

    /// One export: its name, and what the lookup found once it was done.
    struct Entry {
        const char* name;
        bool lookedUp = false;
        Function function = nullptr;
    };

    void* library();
    int32_t call(Entry& entry, int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate);

    std::filesystem::path folder_;
    bool loadTried_ = false;
    void* handle_ = nullptr;
    Entry enum_{"EnumDisplay"};
    Entry get_{"GetDisplay"};
    Entry set_{"SetDisplay"};
};

} // namespace zarnavel
