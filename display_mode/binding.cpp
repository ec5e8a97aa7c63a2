// Binds libtarvex.so lazily: the library at the first call, each function at its own first call.
#include "display_mode/binding.h"

#include "display_mode/tarvex.h"

#include <dlfcn.h>

#include <cstdio>
#include <type_traits>
#include <utility>

namespace zarnavel {

// dlsym returns a bare void pointer, so nothing checks the later cast; this ties the declared
// GetDisplay to the pointer type that call uses.
static_assert(std::is_same_v<decltype(&::GetDisplay), int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*)>,
              "the binding calls the exports with their own signature");

TarvexBinding::TarvexBinding(std::filesystem::path folder) : folder_(std::move(folder)) {}

int32_t TarvexBinding::enumDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                                   int32_t& refreshRate) {
    return call(enum_, width, height, bitsPerPixel, refreshRate);
}

int32_t TarvexBinding::getDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                                  int32_t& refreshRate) {
    return call(get_, width, height, bitsPerPixel, refreshRate);
}

int32_t TarvexBinding::setDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                                  int32_t& refreshRate) {
    return call(set_, width, height, bitsPerPixel, refreshRate);
}

void* TarvexBinding::library() {
    if (!loadTried_) {
        // Set before the attempt, so a failed load is neither retried nor reported again.
        loadTried_ = true;
        const std::filesystem::path path = folder_ / fileName;
        // RTLD_NOW makes unresolved functions fail here, where the error is reported, rather than
        // at a later call; RTLD_LOCAL keeps the library's symbols from serving libraries loaded
        // afterwards.
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            std::fprintf(stderr, "zarnavel: cannot load %s (%s); the display mode stays as it is\n",
                         path.c_str(), dlerror());
        }
    }
    return handle_;
}

// Takes the entry by reference so the lookup result stays with it. A first getDisplay loads the
// library and looks up GetDisplay; a setDisplay after it only looks up SetDisplay, and a second
// getDisplay goes straight to the function.
int32_t TarvexBinding::call(Entry& entry, int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                            int32_t& refreshRate) {
    void* handle = library();
    if (!handle) return 0;
    if (!entry.lookedUp) {
        entry.lookedUp = true;
        entry.function = reinterpret_cast<Function>(dlsym(handle, entry.name));
        if (!entry.function) {
            std::fprintf(stderr, "zarnavel: %s has no function %s; that call does nothing\n", fileName,
                         entry.name);
        }
    }
    // Later calls after a failed lookup end here too, as lookedUp keeps them from repeating dlsym
    // and the message.
    if (!entry.function) return 0;
    return entry.function(&width, &height, &bitsPerPixel, &refreshRate);
}

} // namespace zarnavel
