// Label captions laid out by the drawing library, kept per control until the control changes.
#pragma once

#include "art/label.h"
#include "common/controls.h"
#include "host/label_style.h"
#include "host/sdl/sdl_handles.h"

#include <map>
#include <vector>

namespace zarnavel::sdl {

class LabelTextures {
  public:
    explicit LabelTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The label at its size as it stands now; laid out again only when what it draws has changed (a move
    /// alone keeps the layout).
    SDL_Texture* get(const Control& label);
    /// Ends a frame: labels not drawn in it are forgotten, since their controls may be gone.
    void endFrame();
    void clear() {
        entries_.clear();
        sentences_.clear();
    }

  private:
    /// The label's style; a sentence's size is worked out once for as long as its labels stay as they are.
    art::LabelStyle styleOf(const Control& label);

    struct Entry {
        art::LabelStyle style;
        Rect rect;
        TextureHandle texture;
        bool used = false;
    };

    struct Sentence {
        std::vector<art::SentenceLabel> labels;
        std::vector<art::LabelStyle> styles;
        bool used = false;
    };

    SDL_Renderer* renderer_;
    std::map<const Control*, Entry> entries_;
    std::vector<Sentence> sentences_;
};

} // namespace zarnavel::sdl
