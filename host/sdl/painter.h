// Draws the front screen: window colour and background picture, the dots, then the controls bottom first.
#pragma once

#include "common/runtime.h"
#include "host/sdl/design_textures.h"
#include "host/sdl/dot_layer.h"
#include "host/sdl/label_textures.h"
#include "host/sdl/picture_files.h"

namespace zarnavel::sdl {

class Painter {
  public:
    /// With a pool, the new design pictures of a frame are drawn several at once.
    Painter(SDL_Renderer* renderer, int width, int height, RenderPool* pool = nullptr);

    /// Draws the whole front window into the back buffer and shows it. It runs only between handlers, so a
    /// screen is never seen half-built.
    void paint(const Runtime& runtime);
    /// The renderer lost its target textures.
    void targetsLost() { dots_.lost(); }
    /// The renderer lost every texture.
    void texturesLost();

  private:
    void prepare(const Window& window);
    void drawWindow(const Window& window);
    void drawBackground(const Window& window);
    void drawControl(const Control& control);
    void drawPicture(const Control& image, const SDL_Rect& place);
    /// The loaded file a picture shows, or null.
    static const FilePicture* fileOf(const Picture& picture);
    /// The texture a picture is drawn from at width by height, or null.
    SDL_Texture* textureOf(const Picture& picture, int width, int height);
    void fill(const SDL_Rect& place, Color color);
    void outline(const SDL_Rect& place);

    SDL_Renderer* renderer_;
    DesignTextures design_;
    LabelTextures labels_;
    DotLayer dots_;
    uint64_t generation_ = 0;
};

} // namespace zarnavel::sdl
