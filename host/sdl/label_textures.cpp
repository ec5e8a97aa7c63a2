#include "host/sdl/label_textures.h"

#include "host/sdl/bitmap_texture.h"

namespace zarnavel::sdl {

SDL_Texture* LabelTextures::get(const Control& label) {
    auto [it, fresh] = entries_.try_emplace(&label);
    Entry& entry = it->second;
    entry.used = true;
    // Comparing what is drawn, rather than the control's revision, keeps the layout across moves and cannot
    // be fooled by a new control that took a dropped one's address.
    art::LabelStyle style = labelStyle(label);
    bool sizeKept = entry.rect.width == label.rect().width && entry.rect.height == label.rect().height;
    if (!fresh && sizeKept && style == entry.style) return entry.texture.get();
    entry.style = std::move(style);
    entry.rect = label.rect();
    entry.texture =
        uploadBitmap(renderer_, art::renderLabel(entry.style, entry.rect.width, entry.rect.height));
    return entry.texture.get();
}

void LabelTextures::endFrame() {
    std::erase_if(entries_, [](auto& item) { return !item.second.used; });
    for (auto& [control, entry] : entries_)
        entry.used = false;
}

} // namespace zarnavel::sdl
