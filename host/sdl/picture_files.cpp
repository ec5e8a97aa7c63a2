#include "host/sdl/picture_files.h"

#include <SDL_image.h>

#include <cstdio>

namespace zarnavel::sdl {

std::shared_ptr<const LoadedPicture> PictureFiles::load(const std::string& path) {
    SurfaceHandle surface(IMG_Load(path.c_str()));
    if (!surface) {
        report(path, IMG_GetError());
        return nullptr;
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        report(path, SDL_GetError());
        return nullptr;
    }
    // JPEGs are opaque; linear filtering keeps scaled pictures smooth.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return std::make_shared<FilePicture>(std::move(texture));
}

void PictureFiles::report(const std::string& path, const char* why) {
    if (reported_.insert(path).second)
        std::fprintf(stderr, "zarnavel: cannot show %s: %s\n", path.c_str(), why);
}

} // namespace zarnavel::sdl
