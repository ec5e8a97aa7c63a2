#include "lessons/romaji/romaji_assets.h"

#include "lessons/romaji/romaji_keyboard.h"

namespace zarnavel {
namespace {

constexpr int kPictureSize = 114; // shown in 49-pixel keys and 57-pixel slots

} // namespace

void addRomajiAssets(assets::Catalogue& c) {
    for (const Syllable& s : syllables()) {
        c.picture(syllablePicture(s.id), syllableFace(s.id), kPictureSize, kPictureSize);
        if (s.id != kBlankSyllable) c.japanese(syllableRecording(s.id), std::string(s.kana));
    }
    // The blank key is a pause; an empty slot's file is asked for and never there.
    c.silent(syllableRecording(kBlankSyllable));
    c.silent(syllableRecording(0));
}

} // namespace zarnavel
