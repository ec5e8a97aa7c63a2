/*
 * Keeps a window's dots painted on a transparent texture and copies that over the current render
 * target. Each draw first checks that the texture still matches the window's stamp and dot count,
 * wiping it if not, then paints just the dots past the count already drawn. A wipe resets that
 * count, so the whole list is replayed.
 */
#include "host/sdl/dot_layer.h"

#include "common/color.h"

#include <cmath>

namespace zarnavel::sdl {

// Width 5 gives radius 2.5 and rows from -2 to 2, of 3, 5, 5, 5 and 3 pixels. Widths below 1 count
// as 1, a single pixel.
std::vector<SDL_Rect> discRows(const Dot& dot) {
    std::vector<SDL_Rect> rows;
    double radius = std::max(dot.width, 1) / 2.0;
    int reach = static_cast<int>(std::floor(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        int half = static_cast<int>(std::floor(std::sqrt(radius * radius - dy * dy)));
        rows.push_back(SDL_Rect{dot.x - half, dot.y + dy, 2 * half + 1, 1});
    }
    return rows;
}

bool DotLayer::continues(const Window& window) const {
    // A wipe between two frames shows in the stamp, however many dots were drawn again since.
    return valid_ && stamp_ == window.surfaceStamp() && window.dots().size() >= drawn_;
}

void DotLayer::wipe() {
    if (texture_) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, texture_.get());
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
    }
    drawn_ = 0;
}

void DotLayer::add(const Dot& dot) {
    SDL_SetRenderDrawColor(renderer_, redOf(dot.color), greenOf(dot.color), blueOf(dot.color), 0xFF);
    rows_ = discRows(dot);
    SDL_RenderFillRects(renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

void DotLayer::draw(const Window& window) {
    const auto& dots = window.dots();
    if (!continues(window)) {
        wipe();
        valid_ = true;
        stamp_ = window.surfaceStamp();
    }
    if (dots.size() > drawn_) {
        if (!texture_) {
            texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             width_, height_));
            // The drawn count is still 0 here, so the next draw tries again from the first dot.
            if (!texture_) return;
            SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
            // A new target texture has undefined contents, so it is cleared before the first dot.
            wipe();
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, texture_.get());
        // Sets the mode explicitly, so that discs replace pixels whatever blending was used
        // before.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (size_t i = drawn_; i < dots.size(); ++i)
            add(dots[i]);
        SDL_SetRenderTarget(renderer_, previous);
        drawn_ = dots.size();
    }
    if (drawn_ > 0) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

} // namespace zarnavel::sdl
