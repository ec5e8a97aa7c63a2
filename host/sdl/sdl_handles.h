// Owning handles for the SDL objects the host keeps.
#pragma once

#include <SDL.h>

#include <memory>

namespace zarnavel::sdl {

// The free function is a template argument, so the deleter carries no state and the handles below
// are built from a bare pointer. It must match how the object was made.
template <auto Free> struct Deleter {
    template <class T> void operator()(T* object) const {
        if (object) Free(object);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using CursorHandle = std::unique_ptr<SDL_Cursor, Deleter<SDL_FreeCursor>>;

} // namespace zarnavel::sdl
