#include "host/sdl/hand_pointer.h"

#include "art/keys.h"
#include "art/render.h"
#include "host/sdl/bitmap_texture.h"

namespace zarnavel::sdl {

SDL_Point fingertip(const art::Bitmap& hand) {
    SDL_Point best{0, 0};
    int bestReach = hand.width + hand.height;
    for (int y = 0; y < hand.height; ++y)
        for (int x = 0; x < hand.width && x + y < bestReach; ++x)
            if ((hand.pixels[static_cast<size_t>(y) * hand.width + x] >> 24) >= 0x80) {
                best = {x, y};
                bestReach = x + y;
            }
    return best;
}

HandPointer::HandPointer() : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {
    art::Bitmap picture = art::render(art::handCursor(), kSize, kSize);
    SurfaceHandle surface = straightSurface(picture);
    if (!surface) return;
    SDL_Point tip = fingertip(picture);
    hand_.reset(SDL_CreateColorCursor(surface.get(), tip.x, tip.y));
}

void HandPointer::show(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_Cursor* cursor = hand ? hand_.get() : arrow_.get();
    if (cursor) SDL_SetCursor(cursor);
}

} // namespace zarnavel::sdl
