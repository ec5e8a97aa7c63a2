// Design-time pictures drawn by code at the size they are shown. They belong to the program, not to a
// file, so they are kept across showings; only the least recently drawn go when the cache grows large.
#pragma once

#include "host/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace zarnavel::sdl {

class DesignTextures {
  public:
    explicit DesignTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The picture of `key` at width by height; drawn on first use. Null when it cannot be made.
    SDL_Texture* get(std::string_view key, int width, int height);
    /// Ends a frame: over budget, pictures not drawn in this frame are dropped.
    void endFrame();
    /// Forgets every texture (the renderer lost them).
    void clear();

    static constexpr size_t kBudgetBytes = size_t{64} << 20;

  private:
    struct Entry {
        TextureHandle texture;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int>, Entry, std::less<>> entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};

} // namespace zarnavel::sdl
