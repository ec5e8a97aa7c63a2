/*
 * Draws one frame of the front screen through an SDL renderer and owns the caches behind it.
 * paint() first lets prepare() gather the design pictures the frame needs, then drawWindow()
 * clears to the window's colour and lays the background, the dots and the visible controls over
 * it. textureOf() chooses the source of a picture: the design cache, or the loaded file's own
 * texture. After the frame is shown, the design and label caches are told that it ended. When the
 * renderer has lost its textures, texturesLost() must run before the next paint(), or stale ones
 * would be used.
 */
#include "host/sdl/painter.h"

#include <ranges>
#include <vector>

namespace zarnavel::sdl {

Painter::Painter(SDL_Renderer* renderer, int width, int height, RenderPool* pool)
    : renderer_(renderer), design_(renderer, pool), labels_(renderer), dots_(renderer, width, height) {}

// File pictures hold their own textures and are not listed here, so raising the generation is what
// makes each one rebuild at its next draw.
void Painter::texturesLost() {
    design_.clear();
    labels_.clear();
    ++generation_;
    dots_.lost();
}

void Painter::paint(const Runtime& runtime) {
    const Screen* front = runtime.front();
    if (front && front->window()) {
        prepare(*front->window());
        drawWindow(*front->window());
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderPresent(renderer_);
    design_.endFrame();
    labels_.endFrame();
}

// Asks for the frame's design pictures in one batch, before anything is drawn, so that a pool can
// work on several together. The conditions and sizes must match those of drawBackground() and
// drawControl(), or a picture would miss the batch or be asked for in vain.
void Painter::prepare(const Window& window) {
    std::vector<DesignTextures::Want> wants;
    const Picture& background = window.background();
    if (background.source == Picture::Source::Design && window.backgroundWidth() > 0 &&
        window.backgroundHeight() > 0)
        wants.push_back({background.name, window.backgroundWidth(), window.backgroundHeight()});
    for (const auto& control : window.controls()) {
        const Rect& r = control->rect();
        if (control->visible() && control->kind() == Kind::Image &&
            control->picture().source == Picture::Source::Design && r.width > 0 && r.height > 0)
            wants.push_back({control->picture().name, r.width, r.height});
    }
    design_.prepare(wants);
}

void Painter::drawWindow(const Window& window) {
    Color back = window.backColor();
    SDL_SetRenderDrawColor(renderer_, redOf(back), greenOf(back), blueOf(back), 0xFF);
    SDL_RenderClear(renderer_);
    drawBackground(window);
    dots_.draw(window);
    // The list is top-first; the bottom of the stack is drawn first.
    for (const auto& control : std::views::reverse(window.controls()))
        if (control->visible()) drawControl(*control);
}

void Painter::drawBackground(const Window& window) {
    const Picture& picture = window.background();
    SDL_Rect place{0, 0, window.backgroundWidth(), window.backgroundHeight()};
    // A file lies at its own size.
    if (const FilePicture* file = fileOf(picture)) {
        // The file's size replaces the window's background size, even where that is zero.
        place.w = file->width();
        place.h = file->height();
    }
    if (place.w <= 0 || place.h <= 0) return;
    if (SDL_Texture* texture = textureOf(picture, place.w, place.h))
        SDL_RenderCopy(renderer_, texture, nullptr, &place);
}

void Painter::drawControl(const Control& control) {
    const Rect& r = control.rect();
    if (r.width <= 0 || r.height <= 0) return;
    SDL_Rect place{r.left, r.top, r.width, r.height};
    switch (control.kind()) {
    case Kind::Image:
        drawPicture(control, place);
        if (control.border()) outline(place);
        break;
    case Kind::Label:
        // The label's own bitmap carries its background, its frame and its text.
        if (SDL_Texture* texture = labels_.get(control)) SDL_RenderCopy(renderer_, texture, nullptr, &place);
        break;
    case Kind::PictureBox:
        fill(place, control.backColor());
        if (control.border()) outline(place);
        break;
    case Kind::Timer:
        break;
    }
}

void Painter::drawPicture(const Control& image, const SDL_Rect& place) {
    if (SDL_Texture* texture = textureOf(image.picture(), place.w, place.h))
        SDL_RenderCopy(renderer_, texture, nullptr, &place);
}

// Null for a design picture, for one without pixels, and, through the cast, for another kind of
// LoadedPicture.
const FilePicture* Painter::fileOf(const Picture& picture) {
    return picture.source == Picture::Source::File ? dynamic_cast<const FilePicture*>(picture.pixels.get())
                                                   : nullptr;
}

SDL_Texture* Painter::textureOf(const Picture& picture, int width, int height) {
    if (picture.source == Picture::Source::Design) return design_.get(picture.name, width, height);
    const FilePicture* file = fileOf(picture);
    return file ? file->texture(renderer_, generation_, width, height) : nullptr;
}

void Painter::fill(const SDL_Rect& place, Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, redOf(color), greenOf(color), blueOf(color), 0xFF);
    SDL_RenderFillRect(renderer_, &place);
}

// The border lies inside the rectangle: with left 10 and width 5 it covers columns 10 and 14.
void Painter::outline(const SDL_Rect& place) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
    SDL_RenderDrawRect(renderer_, &place);
}

} // namespace zarnavel::sdl
