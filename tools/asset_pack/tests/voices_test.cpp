#include "tools/asset_pack/speech.h"
#include "tools/asset_pack/stamps.h"
#include "tools/asset_pack/tests/voice_measure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace assets {

void PrintTo(const VoiceMeasure& m, std::ostream* out) {
    *out << "F0 " << m.pitch << " Hz, " << m.speaking << " s, centroid " << m.centroid << " Hz";
}

namespace {

constexpr const char* kSentence = "Hello, my name is Bob. How are you today? I'm fine, thank you.";

// How far apart two voices sound, in steps of which each alone is plainly heard: two semitones of median
// pitch (several times the smallest difference that listeners hear in speech), 15% of speaking time, and
// 15% of spectral centroid (the formants and brightness of the voice, which tell apart two speakers of one
// pitch). Smaller differences in several measures add up, as they do to the ear.
double distance(const VoiceMeasure& a, const VoiceMeasure& b) {
    double pitch = 12 * std::log2(a.pitch / b.pitch) / 2;
    double time = std::log(a.speaking / b.speaking) / std::log(1.15);
    double brightness = std::log(a.centroid / b.centroid) / std::log(1.15);
    return std::sqrt(pitch * pitch + time * time + brightness * brightness);
}

struct Heard {
    Speaker speaker;
    Audio audio;
    VoiceMeasure measure;
};

const char* nameOf(Speaker s) {
    return s == Speaker::Narrator ? "narrator" : speakerName(s).data();
}

// One sentence in every voice, said once for all the tests below.
class EveryVoice : public ::testing::Test {
  protected:
    static const std::vector<Heard>& heard() {
        static const std::vector<Heard> all = [] {
            std::vector<Heard> h;
            for (Speaker s : kSpeakers) {
                Audio a = EnglishVoice(s).speak(kSentence);
                VoiceMeasure m = measureVoice(a);
                h.push_back({s, std::move(a), m});
            }
            return h;
        }();
        return all;
    }
    static const Heard& of(Speaker s) {
        for (const Heard& h : heard())
            if (h.speaker == s) return h;
        throw std::logic_error("no such speaker");
    }
};

TEST_F(EveryVoice, EveryTwoSpeakersSoundClearlyApart) {
    const auto& all = heard();
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].speaker == Speaker::Narrator && all[j].speaker == Speaker::Mail) continue;
            EXPECT_GE(distance(all[i].measure, all[j].measure), 1.0)
                << nameOf(all[i].speaker) << ": " << testing::PrintToString(all[i].measure) << "\n"
                << nameOf(all[j].speaker) << ": " << testing::PrintToString(all[j].measure);
        }
}

// Children's voices stand well above the narrator's and below a squeak; the clerk speaks as a grown man;
// nobody rushes or drags against the narrator's pace, which the children know.
TEST_F(EveryVoice, EachSpeaksAtThePitchAndPaceOfItsRole) {
    struct Band {
        Speaker speaker;
        double lowest, highest;
    };
    const Band bands[] = {{Speaker::Narrator, 150, 200}, {Speaker::Mail, 150, 200},
                          {Speaker::Lisa, 190, 320},     {Speaker::Hana, 190, 320},
                          {Speaker::Bob, 190, 320},      {Speaker::Daniel, 190, 320},
                          {Speaker::Hiroshi, 190, 320},  {Speaker::First, 180, 320},
                          {Speaker::Second, 190, 320},   {Speaker::Clerk, 85, 140}};
    const double pace = of(Speaker::Narrator).measure.speaking;
    for (const Band& band : bands) {
        const Heard& h = of(band.speaker);
        SCOPED_TRACE(nameOf(band.speaker));
        EXPECT_GE(h.measure.pitch, band.lowest);
        EXPECT_LE(h.measure.pitch, band.highest);
        EXPECT_GT(h.measure.speaking / pace, 0.8);
        EXPECT_LT(h.measure.speaking / pace, 1.35);
        EXPECT_GT(h.measure.lilt, 0.8) << "a voice that rises and falls, not a drone";
    }
}

TEST_F(EveryVoice, TheNarratorSoundsAsItAlwaysDid) {
    const Audio& narrator = of(Speaker::Narrator).audio;
    EXPECT_EQ(narrator.rate, 16000) << "slt's own rate, not resampled";
    EXPECT_TRUE(of(Speaker::Mail).audio.samples == narrator.samples) << "Mail speaks in the narrator's voice";
    // The speakers share the engine's voices; none of their settings may stay behind on them.
    EXPECT_TRUE(EnglishVoice().speak(kSentence).samples == narrator.samples) << "after every other voice";

    Catalogue c;
    c.english("\\a\\1.wav", "one");
    c.english("\\a\\2.wav", "one", Speaker::Mail);
    EXPECT_EQ(c.entries()[0].description(), "english one");
    EXPECT_EQ(stampOf(c.entries()[0]), "62bd760774b160ae") << "the stamp that earlier packs keep";
    EXPECT_NE(stampOf(c.entries()[1]), stampOf(c.entries()[0]));
}

} // namespace
} // namespace assets
