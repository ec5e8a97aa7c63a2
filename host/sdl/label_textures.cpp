#include "host/sdl/label_textures.h"

#include "host/sdl/bitmap_texture.h"

#include <algorithm>

namespace zarnavel::sdl {

art::LabelStyle LabelTextures::styleOf(const Control& label) {
    size_t self = 0;
    std::vector<art::SentenceLabel> labels = sentenceOf(label, self);
    if (labels.size() == 1) return std::move(labels.front().style);
    auto sentence = std::ranges::find(sentences_, labels, &Sentence::labels);
    if (sentence == sentences_.end()) {
        std::vector<art::LabelStyle> styles = art::sentenceStyles(labels);
        sentence = sentences_.insert(sentences_.end(), Sentence{std::move(labels), std::move(styles)});
    }
    sentence->used = true;
    return sentence->styles[self];
}

SDL_Texture* LabelTextures::get(const Control& label) {
    auto [it, fresh] = entries_.try_emplace(&label);
    Entry& entry = it->second;
    entry.used = true;
    // Comparing what is drawn, rather than the control's revision, keeps the layout across moves and cannot
    // be fooled by a new control that took a dropped one's address.
    art::LabelStyle style = styleOf(label);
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
    std::erase_if(sentences_, [](const Sentence& s) { return !s.used; });
    for (Sentence& s : sentences_)
        s.used = false;
}

} // namespace zarnavel::sdl
