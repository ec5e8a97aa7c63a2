// Pictures drawn by code (Cairo's premultiplied ARGB) handed to SDL.
#pragma once

#include "art/bitmap.h"
#include "host/sdl/sdl_handles.h"

#include <cstdint>
#include <vector>

namespace zarnavel::sdl {

/// A texture of the bitmap at its own size, or null. Opaque bitmaps are copied without blending; the others
/// blend as premultiplied alpha, or with straight alpha where the renderer has no custom blend modes.
TextureHandle uploadBitmap(SDL_Renderer* renderer, const art::Bitmap& bitmap);

/// A surface with straight alpha, as SDL's cursors take it.
SurfaceHandle straightSurface(const art::Bitmap& bitmap);

/// The same pixels with straight alpha.
std::vector<uint32_t> unpremultiplied(const std::vector<uint32_t>& pixels);

} // namespace zarnavel::sdl
