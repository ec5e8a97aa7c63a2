#include "tools/asset_pack/speech.h"
#include "tools/asset_pack/synth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace assets {
namespace {

float peak(const Audio& a) {
    float p = 0;
    for (float s : a.samples)
        p = std::max(p, std::abs(s));
    return p;
}

double seconds(const Audio& a) {
    return double(a.samples.size()) / a.rate;
}

struct SynthCase {
    const char* name;
    Synth kind;
    double shortest, longest;
};

void PrintTo(const SynthCase& c, std::ostream* out) {
    *out << c.name;
}

class EverySynth : public ::testing::TestWithParam<SynthCase> {};

TEST_P(EverySynth, IsLoudButNeverClippedAndAsLongAsItsRole) {
    const SynthCase& c = GetParam();
    Audio a = synthesise(c.kind);
    EXPECT_EQ(a.rate, 22050);
    EXPECT_GT(peak(a), 0.8f);
    EXPECT_LT(peak(a), 0.95f);
    EXPECT_GE(seconds(a), c.shortest);
    EXPECT_LE(seconds(a), c.longest);
    EXPECT_LT(std::abs(a.samples.front()), 0.01f);
    EXPECT_LT(std::abs(a.samples.back()), 0.01f) << "ends without a click";
    EXPECT_EQ(synthesise(c.kind).samples, a.samples);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySynth,
                         ::testing::Values(SynthCase{"yes", Synth::Yes, 0.4, 1.5},
                                           SynthCase{"no", Synth::No, 0.4, 1.5},
                                           SynthCase{"beep", Synth::Beep, 0.1, 1.0},
                                           SynthCase{"point", Synth::Point, 0.1, 1.0},
                                           SynthCase{"next", Synth::Next, 0.2, 1.2},
                                           SynthCase{"top", Synth::LessonJingle, 1.0, 3.5},
                                           SynthCase{"title", Synth::TitleMusic, 4.0, 12.0},
                                           SynthCase{"opn", Synth::IntroMusic, 3.0, 6.0},
                                           SynthCase{"ending", Synth::EndingMusic, 3.0, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Synth, EffectsSoundDifferent) {
    EXPECT_NE(synthesise(Synth::Yes).samples, synthesise(Synth::No).samples);
    EXPECT_NE(synthesise(Synth::Point).samples, synthesise(Synth::Next).samples);
}

TEST(Speech, EnglishAndJapaneseAreSpokenBelowFullScale) {
    EnglishVoice english;
    Audio apple = english.speak("apple");
    Audio sentence = english.speak("How many apples do you have?");
    EXPECT_GT(seconds(apple), 0.2);
    EXPECT_GT(seconds(sentence), seconds(apple));
    EXPECT_GT(peak(apple), 0.8f);
    EXPECT_LT(peak(apple), 0.95f);

    JapaneseVoice japanese;
    Audio hello = japanese.speak("こんにちは");
    EXPECT_GT(seconds(hello), 0.3);
    EXPECT_GT(peak(hello), 0.8f);
    EXPECT_LT(peak(hello), 0.95f);
}

TEST(Speech, AJapaneseVoiceCanBeMadeAgainInTheSameProcess) {
    for (int round = 0; round < 2; ++round) {
        JapaneseVoice japanese;
        EXPECT_GT(seconds(japanese.speak("はい")), 0.2) << "round " << round;
    }
}

TEST(Speech, TextThatCannotBeSaidGivesNoRecording) {
    EnglishVoice english;
    JapaneseVoice japanese;
    for (const char* text : {"", " ", "...", "。"}) {
        EXPECT_TRUE(english.speak(text).samples.empty()) << '"' << text << '"';
        EXPECT_TRUE(japanese.speak(text).samples.empty()) << '"' << text << '"';
    }
}

TEST(Audio, NormaliseKeepsSilenceSilent) {
    Audio quiet{22050, std::vector<float>(100, 0.0f)};
    normalise(quiet);
    EXPECT_EQ(peak(quiet), 0.0f);
    Audio loud{22050, {0.1f, -2.0f, 0.5f}};
    normalise(loud);
    EXPECT_FLOAT_EQ(peak(loud), 0.89f);
    EXPECT_FLOAT_EQ(loud.samples[0], 0.0445f);
}

} // namespace
} // namespace assets
