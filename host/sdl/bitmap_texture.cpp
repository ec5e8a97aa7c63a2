/*
 * Turns a bitmap of premultiplied ARGB pixels into an SDL texture or surface of the same size. For
 * a texture, a scan of the alpha bytes picks plain copying or premultiplied blending; if the
 * renderer refuses that mode, the pixels are converted and SDL's ordinary blending is used. The
 * surface path always converts.
 */
#include "host/sdl/bitmap_texture.h"

#include <algorithm>

namespace zarnavel::sdl {

namespace {

bool opaque(const art::Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](uint32_t p) { return (p >> 24) == 0xFF; });
}

// Divides the alpha back out, rounding to nearest: 0x80400000 has alpha 128 and red 64, so red
// becomes (64 * 255 + 64) / 128 = 128, giving 0x80800000. Alpha 0 returns early, as it cannot
// divide.
uint32_t straight(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    if (a == 0 || a == 0xFF) return a == 0 ? 0 : pixel;
    auto channel = [&](int shift) {
        uint32_t c = (pixel >> shift) & 0xFF;
        // A channel larger than its alpha would pass 0xFF and spill into its neighbour without
        // this cap.
        return std::min<uint32_t>(0xFF, (c * 0xFF + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

std::vector<uint32_t> unpremultiplied(const std::vector<uint32_t>& pixels) {
    std::vector<uint32_t> out(pixels.size());
    std::ranges::transform(pixels, out.begin(), straight);
    return out;
}

TextureHandle uploadBitmap(SDL_Renderer* renderer, const art::Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height));
    if (!texture) return nullptr;
    const int pitch = bitmap.width * 4;
    if (opaque(bitmap)) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), pitch);
        return texture;
    }
    // The colours already carry their alpha, so the source factor is one.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(texture.get(), premultiplied) == 0) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), pitch);
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(texture.get(), nullptr, unpremultiplied(bitmap.pixels).data(), pitch);
    }
    return texture;
}

SurfaceHandle straightSurface(const art::Bitmap& bitmap) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    std::vector<uint32_t> pixels = unpremultiplied(bitmap.pixels);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    // Row by row, because the surface's pitch may exceed width * 4 bytes.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * bitmap.width, bitmap.width,
                    reinterpret_cast<uint32_t*>(bytes + static_cast<size_t>(y) * surface->pitch));
    return surface;
}

} // namespace zarnavel::sdl
