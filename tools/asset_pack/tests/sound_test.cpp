/*
 * Checks the sounds as samples in memory, before any file is written: the synthesised effects, the
 * English and Japanese voices, and the audio steps resample, trimSilence and normalise. Small
 * measuring helpers turn an Audio into a peak, a length, a frequency, a loudness or a stretch of
 * near silence, and the tests set bounds on those numbers. Exact samples are compared where the
 * output must repeat, and tolerances are used where an engine or a filter may vary slightly.
 */
#include "tools/asset_pack/speech.h"
#include "tools/asset_pack/synth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace assets {
namespace {

// The largest absolute sample, so a negative swing counts as much as a positive one; audio without
// samples gives 0.
float peak(const Audio& a) {
    float p = 0;
    for (float s : a.samples)
        p = std::max(p, std::abs(s));
    return p;
}

double seconds(const Audio& a) {
    return double(a.samples.size()) / a.rate;
}

// One row of the table below; shortest and longest are inclusive bounds in seconds.
struct SynthCase {
    const char* name;
    Synth kind;
    double shortest, longest;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const SynthCase& c, std::ostream* out) {
    *out << c.name;
}

class EverySynth : public ::testing::TestWithParam<SynthCase> {};

TEST_P(EverySynth, IsLoudButNeverClippedAndAsLongAsItsRole) {
    const SynthCase& c = GetParam();
    Audio a = synthesise(c.kind);
    EXPECT_EQ(a.rate, 22050);
    EXPECT_GT(peak(a), 0.8f);
    // The window from 0.8 to 0.95 leaves room around 0.89, the peak that normalise is shown to
    // give further down.
    EXPECT_LT(peak(a), 0.95f);
    EXPECT_GE(seconds(a), c.shortest);
    EXPECT_LE(seconds(a), c.longest);
    // A jump from or to silence is heard as a click, so the first and last samples must lie close
    // to zero.
    EXPECT_LT(std::abs(a.samples.front()), 0.01f);
    EXPECT_LT(std::abs(a.samples.back()), 0.01f) << "ends without a click";
    EXPECT_EQ(synthesise(c.kind).samples, a.samples);
}

// The last argument makes the row's name part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySynth,
                         ::testing::Values(SynthCase{"yes", Synth::Yes, 0.4, 1.5},
                                           SynthCase{"no", Synth::No, 0.4, 1.5},
                                           SynthCase{"beep", Synth::Beep, 0.1, 1.0},
                                           SynthCase{"point", Synth::Point, 0.1, 1.0},
                                           SynthCase{"next", Synth::Next, 0.2, 1.2},
                                           SynthCase{"top", Synth::LessonJingle, 1.0, 3.5},
                                           SynthCase{"title", Synth::TitleMusic, 4.0, 12.0},
                                           SynthCase{"opn", Synth::IntroMusic, 3.0, 6.0},
                                           SynthCase{"ending", Synth::EndingMusic, 3.0, 5.0},
                                           SynthCase{"bark", Synth::Bark, 0.4, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Synth, APauseIsSilentAndOverBeforeTheNextSyllableOfAReadBack) {
    Audio a = synthesise(Synth::Pause);
    EXPECT_EQ(a.rate, 22050);
    EXPECT_GT(seconds(a), 0.1);
    EXPECT_LT(seconds(a), 0.3);
    // The peak is compared with exactly 0: a pause must not be raised to full loudness or carry
    // faint noise.
    EXPECT_EQ(peak(a), 0.0f);
}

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
        // The voice is destroyed at the end of each round, so the second round shows that a new
        // one can start after the first has shut down.
        JapaneseVoice japanese;
        EXPECT_GT(seconds(japanese.speak("はい")), 0.2) << "round " << round;
    }
}

TEST(Speech, TextThatCannotBeSaidGivesNoRecording) {
    EnglishVoice english;
    JapaneseVoice japanese;
    // Both voices get the punctuation of both languages. The result must have no samples at all,
    // which a caller can tell from a recording of silence.
    for (const char* text : {"", " ", "...", "。"}) {
        EXPECT_TRUE(english.speak(text).samples.empty()) << '"' << text << '"';
        EXPECT_TRUE(japanese.speak(text).samples.empty()) << '"' << text << '"';
    }
}

// A sine of amplitude 0.5, whose RMS is 0.5 / sqrt(2), about 0.354.
Audio tone(double hertz, int rate, double seconds) {
    Audio a{rate, {}};
    for (int i = 0; i < int(rate * seconds); ++i)
        a.samples.push_back(float(0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    return a;
}

// The tone's frequency from its rising zero crossings, away from the ends.
double frequencyOf(const Audio& a) {
    size_t first = 0, last = 0;
    int crossings = 0;
    for (size_t i = a.samples.size() / 10; i + 1 < a.samples.size() * 9 / 10; ++i)
        if (a.samples[i] < 0 && a.samples[i + 1] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    // The crossings enclose one period fewer than their number: 4 crossings spread over 150
    // samples at 16000 Hz give 3 * 16000 / 150 = 320 Hz. Fewer than two enclose no period, hence
    // 0.
    return crossings < 2 ? 0 : (crossings - 1) * double(a.rate) / double(last - first);
}

double rms(const Audio& a) {
    double sum = 0;
    for (size_t i = a.samples.size() / 10; i < a.samples.size() * 9 / 10; ++i)
        sum += a.samples[i] * a.samples[i];
    // The sum covers the middle eight tenths of the samples, so the divisor is scaled by 0.8 to
    // match.
    return std::sqrt(sum / (a.samples.size() * 0.8));
}

// Speed multiplies pitch and divides length: 440 Hz at 1.2 is heard as 528 Hz and lasts 0.833 s. A
// result above half the new rate cannot be represented and must be filtered out.
TEST(Audio, ResamplingRaisesEveryFrequencyAndDropsWhatLeavesTheBand) {
    struct Case {
        double hertz, speed;
        int from, to;
        double heard; ///< 0: nothing left
    } cases[] = {
        {440, 1.2, 16000, 22050, 528},    // a speaker's voice made smaller, at the pack's rate
        {7000, 1.25, 16000, 22050, 8750}, // the top of slt's band stays inside the new one
        {300, 1.0, 22050, 16000, 300},    // a plain change of rate
        {6000, 1.5, 16000, 16000, 0},     // 9 kHz would fold back below 8 kHz: filtered out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz x " << c.speed);
        Audio out = resample(tone(c.hertz, c.from, 1.0), c.speed, c.to);
        EXPECT_EQ(out.rate, c.to);
        EXPECT_NEAR(seconds(out), 1.0 / c.speed, 0.01);
        if (c.heard == 0) {
            // The middle of the output must be nearly silent, against an RMS of about 0.354 for a
            // tone that passes.
            EXPECT_LT(rms(out), 0.01);
            continue;
        }
        // The tolerance is 0.2 percent, about 1 Hz at 528 Hz.
        EXPECT_NEAR(frequencyOf(out), c.heard, c.heard * 0.002);
        EXPECT_NEAR(rms(out), 0.5 / std::sqrt(2), 0.01) << "as loud as before";
    }
    EXPECT_TRUE(resample(Audio{16000, {}}, 1.2, 22050).samples.empty());
}

bool audible(float s) {
    return std::abs(s) >= 0.02f;
}
// The near silence before the first and after the last audible sample, in seconds.
double leadIn(const Audio& a) {
    // Where no sample is audible, find_if returns the end and the whole length counts as silence.
    return double(std::find_if(a.samples.begin(), a.samples.end(), audible) - a.samples.begin()) / a.rate;
}
double leadOut(const Audio& a) {
    return double(std::find_if(a.samples.rbegin(), a.samples.rend(), audible) - a.samples.rbegin()) / a.rate;
}

TEST(Speech, AnOpenerKeptWithinItsTimeLosesItsSilenceAndHurriesOnlyAsMuchAsNeeded) {
    EnglishVoice english;
    Audio asSpoken = english.speak("It's a");
    // Without this the limit of 0.38 s would prove nothing, because the plain recording would
    // already meet it.
    ASSERT_GT(seconds(asSpoken), 0.38) << "as spoken, the opener would be cut off";
    Audio opener = english.speakWithin("It's a", 0.38);
    EXPECT_LE(seconds(opener), 0.38);
    EXPECT_GT(seconds(opener), 0.25) << "still both words, not a stump";
    // The 0.02 s allowed leaves room for the 0.015 s of quiet that the length check below expects
    // at each end.
    EXPECT_LT(leadIn(opener), 0.02) << "the voice starts at once";
    EXPECT_LT(leadOut(opener), 0.02);
    EXPECT_GT(peak(opener), 0.8f);

    // Trimming alone makes a short word fit: it keeps its pace, so it lasts as long as its voiced part.
    Audio word = english.speak("It's");
    Audio trimmed = english.speakWithin("It's", 0.38);
    EXPECT_LE(seconds(trimmed), 0.38);
    // The expected length is the word without its two silences plus a margin of 0.015 s at each
    // end. Speech that had been hurried as well would come out shorter.
    EXPECT_NEAR(seconds(trimmed), seconds(word) - leadIn(word) - leadOut(word) + 2 * 0.015, 0.005);

    // The same voice object speaks again, so a faster pace left behind by speakWithin would change
    // these samples.
    EXPECT_EQ(english.speak("It's a").samples, asSpoken.samples) << "the voice's own pace is back";
}

TEST(Speech, AJapaneseSyllableKeptWithinItsTimeIsWholeAndTheUsualPaceComesBack) {
    JapaneseVoice japanese;
    for (std::string_view syllable : {"きゃ", "しゅ", "ん"}) {
        SCOPED_TRACE(std::string(syllable));
        // Spoken before speakWithin, this gives the usual length that the last check of the round
        // compares with.
        Audio asSpoken = japanese.speak(syllable);
        Audio kept = japanese.speakWithin(syllable, 0.28);
        EXPECT_LE(seconds(kept), 0.28);
        EXPECT_GT(seconds(kept), 0.1) << "still the syllable, not a click";
        EXPECT_LT(leadIn(kept), 0.02) << "the voice starts at once";
        EXPECT_GT(peak(kept), 0.8f);
        // The engine's own output varies by a few samples from one call to the next.
        EXPECT_NEAR(seconds(japanese.speak(syllable)), seconds(asSpoken), 0.005) << "the usual pace is back";
    }
}

TEST(Audio, TrimmingKeepsAMarginOfTheSilenceAndLeavesSilenceAlone) {
    // At 1000 samples a second the margin of 0.005 s is 5 samples. The loud samples at 40 and 59
    // keep 35 to 64, which is 30 samples, and move to 5 and 24.
    Audio sound{1000, std::vector<float>(100, 0.0f)};
    sound.samples[40] = 0.5f;
    sound.samples[59] = -0.5f;
    trimSilence(sound, 0.1f, 0.005);
    ASSERT_EQ(sound.samples.size(), 30u) << "5 quiet samples, 20 from loud to loud, 5 quiet";
    EXPECT_EQ(sound.samples[5], 0.5f);
    EXPECT_EQ(sound.samples[24], -0.5f);

    // The sound starts at sample 0 and has only 2 quiet samples after it, so the margin of 5 is
    // cut to what exists and nothing is padded.
    Audio edge{1000, {0.5f, 0.0f, 0.0f}};
    trimSilence(edge, 0.1f, 0.005);
    EXPECT_EQ(edge.samples, (std::vector<float>{0.5f, 0.0f, 0.0f})) << "no margin beyond the sound itself";
    // No sample reaches the threshold, so there is no sound to trim around and the length stays as
    // it was.
    Audio quiet{1000, std::vector<float>(10, 0.0f)};
    trimSilence(quiet, 0.1f, 0.005);
    EXPECT_EQ(quiet.samples.size(), 10u);
}

TEST(Audio, NormaliseKeepsSilenceSilent) {
    // The peak here is 0, so scaling by 0.89 / peak would turn the samples into NaN; silence has
    // to be left alone.
    Audio quiet{22050, std::vector<float>(100, 0.0f)};
    normalise(quiet);
    EXPECT_EQ(peak(quiet), 0.0f);
    Audio loud{22050, {0.1f, -2.0f, 0.5f}};
    normalise(loud);
    EXPECT_FLOAT_EQ(peak(loud), 0.89f);
    // The peak of 2.0 is brought to 0.89, a factor of 0.445, which takes 0.1 to 0.0445.
    EXPECT_FLOAT_EQ(loud.samples[0], 0.0445f);
}

} // namespace
} // namespace assets
