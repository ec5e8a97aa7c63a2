#include "lessons/romaji/romaji_assets.h"

#include "lessons/romaji/romaji_keyboard.h"

namespace zarnavel {
namespace {

constexpr int kPictureSize = 114; // shown in 49-pixel keys and 57-pixel slots
// The read-back says a syllable every 300 ms, each cutting off the one before: each must be over by then.
constexpr int kSyllableMs = 280;

} // namespace

void addRomajiAssets(assets::Catalogue& c) {
    for (const Syllable& s : syllables()) {
        c.picture(syllablePicture(s.id), syllableFace(s.id), kPictureSize, kPictureSize);
        if (s.id != kBlankSyllable)
            c.japaneseWithin(syllableRecording(s.id), std::string(s.kana), kSyllableMs);
    }
    // The blank key says a pause; an empty slot's file is asked for and never there.
    c.sound(syllableRecording(kBlankSyllable), assets::Synth::Pause);
    c.silent(syllableRecording(0));
}

} // namespace zarnavel
