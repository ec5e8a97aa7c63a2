// The talking mouths: 200 ms frames counted after the increment, open on odd frames, at rest on the line's
// last frame; the speaker's picture replaced at its first tick whatever it showed.
#include "lessons/dialogue/tests/conversation_fixture.h"

namespace zarnavel::testing {
namespace {

class Mouths : public ConversationFixture, public ::testing::Test {
  protected:
    const char* speakerImage(int n) const { return line(n).speaker == kLeft ? "Image5" : "Image6"; }
    int speakerCharacter(int n) const {
        return line(n).speaker == kLeft ? sceneOf(n).left : sceneOf(n).right;
    }
    /// The speaker's face at each of the next `ticks` 200 ms steps: 'o' open, 'r' rest, '?' anything else.
    std::string faces(int n, int ticks) {
        std::string seen;
        for (int i = 0; i < ticks; ++i) {
            h.advance(200);
            std::string p = h.picture(speakerImage(n));
            int c = speakerCharacter(n);
            seen += p == face(c, true) ? 'o' : p == face(c, false) ? 'r' : '?';
        }
        return seen;
    }
};

TEST_F(Mouths, ALineOpensTheMouthAtItsFirstTickAndRestsAtItsLast) {
    struct Case {
        const char* screen;
        int line, frames;
        const char* faces; // one letter per 200 ms from the line's start
    };
    for (const Case& c :
         {Case{"かいわ", 18, 2, "orrr"}, Case{"かいわ", 1, 4, "ororrr"},
          Case{"かいわ", 37, 16, "ororororororororrrr"}, Case{"かいわ3", 14, 18, "orororororororororrrr"},
          Case{"かいわ3", 25, 22, "orororororororororororrrr"}}) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.line));
        enter(c.screen);
        playTo(c.line);
        ASSERT_EQ(line(c.line).talkFrames, c.frames);
        const char* other = line(c.line).speaker == kLeft ? "Image6" : "Image5";
        std::string still = h.picture(other);
        EXPECT_EQ(faces(c.line, static_cast<int>(std::string_view(c.faces).size())), c.faces);
        EXPECT_EQ(h.picture(other), still) << "the listener's face stays";
    }
}

TEST_F(Mouths, TheMouthTimerRunsExactlyAsLongAsTheLinesFrames) {
    enter("かいわ");
    playTo(37); // Hana, left, 16 frames
    const int64_t start = h.now();
    EXPECT_TRUE(h.timer("Timer1").enabled());
    EXPECT_FALSE(h.timer("Timer2").enabled());
    h.advanceTo(start + 199);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa\\41.jpg");
    h.advanceTo(start + 200);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa\\42.jpg");
    h.advanceTo(start + 3199);
    EXPECT_TRUE(h.timer("Timer1").enabled());
    h.advanceTo(start + 3200);
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa\\41.jpg");
}

TEST_F(Mouths, EveryLineMovesItsSpeakersMouthAndLeavesItAtRest) {
    // The one counter serves both mouths line after line; only the dog's bark leaves Bob's face still.
    for (const ConversationContent& c : conversations()) {
        enter(c.id);
        for (const ConversationScene& s : c.scenes) {
            h.click(s.button);
            const int64_t start = h.now();
            for (int n = s.first; n <= s.last; ++n) {
                SCOPED_TRACE(std::string(c.id) + " " + std::to_string(n));
                h.advanceTo(start + lineTime(n) + 200);
                std::string open = face(speakerCharacter(n), true), rest = face(speakerCharacter(n), false);
                bool bark = c.id == "かいわ2" && n == 19;
                EXPECT_EQ(h.picture(speakerImage(n)), bark ? rest : open);
                h.advanceTo(start + lineTime(n) + 200 * line(n).talkFrames);
                EXPECT_EQ(h.picture(speakerImage(n)), rest);
                EXPECT_FALSE(h.timer("Timer1").enabled());
                EXPECT_FALSE(h.timer("Timer2").enabled());
            }
        }
    }
}

TEST_F(Mouths, APictureInTheSpeakersPlaceGoesAtTheSpeakersFirstTick) {
    struct Case {
        const char* screen;
        int byLine; // the line that puts the picture there
        const char* image;
        const char* picture;
        int replacedOn;   // the line whose speaker's first tick replaces it
        const char* open; // the face then shown
    };
    for (const Case& c : {Case{"かいわ2", 13, "Image6", "\\kaiwa2\\hana2.jpg", 14, "\\kaiwa2\\42.jpg"},
                          Case{"かいわ2", 55, "Image6", "\\kaiwa2\\hana.jpg", 56, "\\kaiwa2\\42.jpg"},
                          Case{"かいわ2", 68, "Image6", "\\kaiwa2\\hana.jpg", 69, "\\kaiwa2\\42.jpg"},
                          Case{"かいわ3", 49, "Image5", "\\kaiwa3\\cry.jpg", 50, "\\kaiwa3\\42.jpg"}}) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.byLine));
        enter(c.screen);
        playTo(c.byLine);
        EXPECT_EQ(h.picture(c.image), c.picture);
        h.advance(lineTime(c.replacedOn) - lineTime(c.byLine) + 199);
        EXPECT_EQ(h.picture(c.image), c.picture) << "all through the other's line";
        h.advance(1);
        EXPECT_EQ(h.picture(c.image), c.open);
    }
}

TEST_F(Mouths, ThePigStaysWhereBobStoodUntilTheScreenClears) {
    enter("かいわ2");
    const int64_t at = playTo(70);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\pig.jpg");
    h.advanceTo(at + 3999);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\pig.jpg");
    EXPECT_EQ(h.picture("Image6"), "\\kaiwa2\\41.jpg");
    h.advanceTo(at + 4000);
    EXPECT_EQ(h.picture("Image5"), "");
}

} // namespace
} // namespace zarnavel::testing
