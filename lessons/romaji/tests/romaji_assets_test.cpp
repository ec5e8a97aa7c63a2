// The asset pack entries of the romaji board: each syllable's picture as its key's face, its kana spoken,
// the blank key a pause and the empty slot's file never made.
#include "lessons/romaji/romaji_assets.h"
#include "lessons/romaji/romaji_keyboard.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

TEST(RomajiAssets, EverySyllableLooksLikeItsKeyAndSaysItsKana) {
    assets::Catalogue c;
    addRomajiAssets(c);
    for (const Syllable& s : syllables()) {
        SCOPED_TRACE(s.id);
        const assets::Entry* picture = c.find(syllablePicture(s.id));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->artKey, syllableFace(s.id));
        const assets::Entry* sound = c.find(syllableRecording(s.id));
        ASSERT_NE(sound, nullptr);
        if (s.id == kBlankSyllable) {
            EXPECT_EQ(sound->kind, assets::EntryKind::Sound);
            EXPECT_EQ(sound->synth, assets::Synth::Pause);
        } else {
            EXPECT_EQ(sound->kind, assets::EntryKind::Japanese);
            EXPECT_EQ(sound->text, s.kana);
            // The read-back moves on every 300 ms and cuts off what still sounds.
            EXPECT_GT(sound->withinMs, 0);
            EXPECT_LT(sound->withinMs, 300);
        }
    }
    ASSERT_NE(c.find("\\romaji\\0.wav"), nullptr);
    EXPECT_EQ(c.find("\\romaji\\0.wav")->kind, assets::EntryKind::Silent);
    EXPECT_EQ(c.find("\\romaji\\0.jpg"), nullptr) << "no slot shows id 0";
    EXPECT_EQ(c.find("\\romaji\\110.wav"), nullptr);
    EXPECT_EQ(c.find("\\romaji\\79.wav")->text, "ぢ");
    EXPECT_EQ(c.find("\\romaji\\99.wav")->text, "ふぁ");
}

} // namespace
} // namespace zarnavel
