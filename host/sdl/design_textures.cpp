#include "host/sdl/design_textures.h"

#include "art/render.h"
#include "host/sdl/bitmap_texture.h"

namespace zarnavel::sdl {

SDL_Texture* DesignTextures::get(std::string_view key, int width, int height) {
    auto it = entries_.find(std::tuple{key, width, height});
    if (it == entries_.end()) {
        Entry entry;
        entry.texture = uploadBitmap(renderer_, art::render(key, width, height));
        entry.bytes = size_t(width) * size_t(height) * 4;
        bytes_ += entry.bytes;
        it = entries_.emplace(std::tuple{std::string(key), width, height}, std::move(entry)).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture.get();
}

void DesignTextures::endFrame() {
    if (bytes_ > kBudgetBytes) {
        std::erase_if(entries_, [this](const auto& item) {
            if (item.second.lastFrame == frame_) return false;
            bytes_ -= item.second.bytes;
            return true;
        });
    }
    ++frame_;
}

void DesignTextures::clear() {
    entries_.clear();
    bytes_ = 0;
}

} // namespace zarnavel::sdl
