/*
 * Caches rendered pictures as textures, keyed by name and exact size, with a running total of four
 * bytes per pixel. Missing pictures can be drawn together ahead of a frame; fetching one marks it
 * with the current frame number. Ending the frame must follow the fetches, since eviction goes by
 * those marks.
 */
#include "host/sdl/design_textures.h"

#include "art/render.h"
#include "host/sdl/bitmap_texture.h"

#include <algorithm>
#include <vector>

namespace zarnavel::sdl {

// A null texture is kept and counted too, so a failed upload is not retried while its entry stays.
// Callers must first check that the key is absent, or its bytes count twice.
DesignTextures::Entry& DesignTextures::keep(std::string_view key, int width, int height,
                                            const art::Bitmap& bitmap) {
    Entry entry;
    entry.texture = uploadBitmap(renderer_, bitmap);
    entry.bytes = size_t(width) * size_t(height) * 4;
    entry.lastFrame = frame_;
    bytes_ += entry.bytes;
    return entries_.emplace(std::tuple{std::string(key), width, height}, std::move(entry)).first->second;
}

void DesignTextures::prepare(std::span<const Want> wants) {
    std::vector<Want> missing;
    for (const Want& want : wants) {
        auto same = [&want](const Want& w) {
            return w.key == want.key && w.width == want.width && w.height == want.height;
        };
        if (!entries_.contains(std::tuple{want.key, want.width, want.height}) &&
            std::ranges::none_of(missing, same))
            missing.push_back(want);
    }
    // A single picture is drawn as soon where it is needed.
    if (!pool_ || missing.size() < 2) return;
    // Each job writes its own slot, and the renderer is used only afterwards, on the calling
    // thread.
    std::vector<art::Bitmap> drawn(missing.size());
    pool_->run(missing.size(), [&](size_t k) {
        drawn[k] = art::render(missing[k].key, missing[k].width, missing[k].height);
    });
    for (size_t k = 0; k < missing.size(); ++k)
        keep(missing[k].key, missing[k].width, missing[k].height, drawn[k]);
}

SDL_Texture* DesignTextures::get(std::string_view key, int width, int height) {
    auto it = entries_.find(std::tuple{key, width, height});
    Entry& entry =
        it != entries_.end() ? it->second : keep(key, width, height, art::render(key, width, height));
    entry.lastFrame = frame_;
    return entry.texture.get();
}

void DesignTextures::endFrame() {
    // Five 1024 by 768 pictures take 15,728,640 bytes and stay; a sixth passes 16,777,216, and
    // then every entry not used this frame goes.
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
