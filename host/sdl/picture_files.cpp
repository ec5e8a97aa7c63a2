/*
 * Decodes JPEG files into surfaces and turns each into a texture when it is first drawn. load()
 * keeps only pixels, so it needs no renderer; texture() scales and uploads them later.
 */
#include "host/sdl/picture_files.h"

#include "host/sdl/file_bytes.h"
#include "host/sdl/jpeg_picture.h"

namespace zarnavel::sdl {

SDL_Texture* FilePicture::texture(SDL_Renderer* renderer, uint64_t generation, int width, int height) const {
    if (texture_ && textureWidth_ == width && textureHeight_ == height && generation_ == generation)
        return texture_.get();
    // Dropped before the new one is tried, so after a failure the empty handle makes the next call
    // try again.
    texture_.reset();
    SDL_Surface* source = pixels_.get();
    SurfaceHandle scaled;
    // Scaled once here, so that every frame only copies it.
    if (width != pixels_->w || height != pixels_->h) {
        scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!scaled) return nullptr;
        // The linear stretch is tried first; the plain one is the fallback for surfaces it
        // refuses.
        if (SDL_SoftStretchLinear(source, nullptr, scaled.get(), nullptr) != 0 &&
            SDL_SoftStretch(source, nullptr, scaled.get(), nullptr) != 0)
            return nullptr;
        source = scaled.get();
    }
    texture_.reset(SDL_CreateTextureFromSurface(renderer, source));
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    textureWidth_ = width;
    textureHeight_ = height;
    generation_ = generation;
    return texture_.get();
}

std::shared_ptr<const LoadedPicture> PictureFiles::load(const std::string& path) {
    std::string why;
    SurfaceHandle pixels;
    if (auto bytes = readFileBytes(path, kMaxFileBytes, why)) pixels = decodeJpeg(*bytes, why);
    // Empty after a failed read or a failed decode; `why` comes from whichever step failed.
    if (!pixels) {
        complaints_.say(path, why);
        return nullptr;
    }
    return std::make_shared<FilePicture>(std::move(pixels));
}

} // namespace zarnavel::sdl
