// Design-time pictures drawn by code at the size they are shown. They belong to the program, not to a
// file, so they are kept across showings; when the cache grows past its budget, those the last frame did not
// draw go.
#pragma once

#include "art/bitmap.h"
#include "host/sdl/render_pool.h"
#include "host/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace zarnavel::sdl {

class DesignTextures {
  public:
    /// With a pool, `prepare` draws new pictures several at once.
    DesignTextures(SDL_Renderer* renderer, RenderPool* pool) : renderer_(renderer), pool_(pool) {}

    struct Want {
        std::string_view key;
        int width, height;
    };
    /// Draws those of the pictures not kept yet, side by side on the pool, before a frame needs them.
    void prepare(std::span<const Want> wants);
    /// The picture of `key` at width by height; drawn on first use. Null when it cannot be made.
    SDL_Texture* get(std::string_view key, int width, int height);
    /// Ends a frame: over budget, pictures not drawn in this frame are dropped.
    void endFrame();
    /// Forgets every texture (the renderer lost them).
    void clear();

    /// A few screens' worth (a menu's background alone is 3 MB): going back and forth between a menu and
    /// its lessons draws nothing twice, and the program's memory settles within its first minute instead of
    /// growing with every new screen visited for an hour.
    static constexpr size_t kBudgetBytes = size_t{16} << 20;

  private:
    struct Entry {
        TextureHandle texture;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    Entry& keep(std::string_view key, int width, int height, const art::Bitmap& bitmap);

    SDL_Renderer* renderer_;
    RenderPool* pool_;
    std::map<std::tuple<std::string, int, int>, Entry, std::less<>> entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};

} // namespace zarnavel::sdl
