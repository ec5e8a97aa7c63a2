// The window surface of the drawing pads: dots go onto a layer of their own as they come, so a move costs
// one disc however much has been drawn, and the layer lies beneath every control until it is cleared.
#pragma once

#include "common/window.h"
#include "host/sdl/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarnavel::sdl {

class DotLayer {
  public:
    DotLayer(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer), width_(width), height_(height) {}

    /// Brings the layer up to the window's dots and copies it to the current target.
    void draw(const Window& window);
    /// The renderer lost its target textures: the next draw starts over from the window's list.
    void lost() { valid_ = false; }

  private:
    bool continues(const Window& window) const;
    void wipe();
    void add(const Dot& dot);

    SDL_Renderer* renderer_;
    int width_, height_;
    TextureHandle texture_;
    bool valid_ = false;
    uint64_t stamp_ = 0; // the surface the layer shows
    size_t drawn_ = 0;
    std::vector<SDL_Rect> rows_;
};

/// The rows of a filled disc `dot.width` pixels across, centred on the dot's point.
std::vector<SDL_Rect> discRows(const Dot& dot);

} // namespace zarnavel::sdl
