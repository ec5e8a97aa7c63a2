// What each quiz shows: its tiles with the shared drawings of their items, its captions as the course writes
// them, its places, and the word and meaning labels that answer nothing.
#include "lessons/picture_quiz/tests/picture_quiz_fixture.h"

#include "art/keys.h"
#include "art/label.h"
#include "host/label_style.h"
#include "lessons/phrases/classroom_commands.h"
#include "lessons/phrases/short_replies.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/clock_times.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/thing_words.h"

#include <functional>

namespace zarnavel::testing {
namespace {

using ContentTest = PictureQuizTest;

// Finds a quiz by its id rather than by its index in kMembers, so the tables below don't depend on
// the order there. An unknown id throws, which fails the test at once.
const Member& member(std::string_view id) {
    for (const Member& m : kMembers)
        if (m.id == id) return m;
    throw std::invalid_argument("no quiz");
}

TEST_F(ContentTest, SampleItemsStandInTheirPlacesWithTheirCaptionsAsWritten) {
    // `item` is the number the question is drawn by and `tile` the control that answers it. They
    // agree except for reply 27, whose button is Image33, so the name is written out in each row.
    struct Row {
        const char* quiz;
        int item;
        const char* tile;
        Rect place;
        const char* caption;
    };
    // Places and captions are written as literals, not read from the quizzes' own tables, so a
    // slip in a table shows here. Reply 10, for example, must stand at {32, 496, 49, 49}, the
    // first button of the second row.
    for (const Row& r : {
             Row{"ものトライ", 4, "Image4", {328, 416, 89, 81}, "pencil case"},
             Row{"ものトライ", 14, "Image14", {512, 536, 97, 81}, "TV"},
             Row{"ものトライ", 18, "Image18", {56, 640, 113, 89}, "room"},
             Row{"どうぶつトライ", 16, "Image16", {752, 536, 89, 81}, "old brother"},
             Row{"どうぶつトライ", 19, "Image19", {152, 656, 73, 73}, "young sister"},
             Row{"たべものトライ", 17, "Image17", {864, 536, 97, 81}, "Chinese noodles"},
             Row{"たべものトライ", 24, "Image24", {664, 648, 89, 81}, "coffee"},
             Row{"ようびトライ", 8, "Image8", {56, 488, 89, 89}, "January"},
             Row{"ようびトライ", 20, "Image20", {568, 624, 89, 89}, "spring"},
             Row{"こたえるトライ", 10, "Image10", {32, 496, 49, 49}, "O.K."},
             Row{"こたえるトライ", 14, "Image14", {496, 496, 49, 49}, "I don't know."},
             Row{"こたえるトライ", 21, "Image21", {264, 632, 49, 49}, "I think so,too."},
             Row{"こたえるトライ", 27, "Image33", {936, 632, 49, 49}, "See you."},
             Row{"しなさいトライ", 4, "Image4", {432, 408, 105, 97}, "Close your book."},
             Row{"しなさいトライ", 8, "Image8", {8, 528, 97, 97}, "Raise your both hands."},
             Row{"じかんトライ", 8, "Image8", {200, 464, 137, 137}, "It's seven oh five."},
             Row{"じかんトライ", 15, "Image15", {360, 616, 137, 137}, "It's two thirty-five."},
         }) {
        SCOPED_TRACE(std::string(r.quiz) + " " + std::to_string(r.item));
        const Member& m = member(r.quiz);
        enter(m);
        EXPECT_EQ(h.rect(r.tile), r.place);
        start(m, r.item);
        EXPECT_EQ(h.caption("Label1"), r.caption);
        h.click(r.tile);
        // Timer2 running means the click was judged right, so this one check ties the item that
        // was asked to the tile that answers it.
        EXPECT_EQ(running(), "Timer2");
    }
}

TEST_F(ContentTest, EachQuizPlacesItsBoxPromptBannerAndButtons) {
    struct Row {
        const char* quiz;
        Rect box, prompt, banner, start;
        // Whether the quiz has a Stop button, Image30, at all; in the rows below only the clock
        // quiz has none.
        bool stop;
    };
    for (const Row& r : {
             Row{"ものトライ",
                 {344, 24, 285, 277},
                 {216, 320, 585, 73},
                 {248, 48, 433, 137},
                 {80, 64, 105, 45},
                 true},
             Row{"どうぶつトライ",
                 {344, 24, 285, 277},
                 {216, 320, 585, 73},
                 {248, 48, 433, 137},
                 {80, 64, 105, 45},
                 true},
             Row{"たべものトライ",
                 {344, 24, 285, 277},
                 {216, 320, 585, 73},
                 {200, 48, 433, 137},
                 {80, 64, 105, 45},
                 true},
             Row{"ようびトライ",
                 {360, 16, 245, 237},
                 {216, 264, 585, 73},
                 {200, 32, 433, 137},
                 {80, 48, 105, 45},
                 true},
             Row{"こたえるトライ",
                 {336, 24, 277, 237},
                 {192, 272, 609, 73},
                 {184, 32, 433, 137},
                 {80, 64, 105, 45},
                 true},
             Row{"しなさいトライ",
                 {344, 24, 285, 277},
                 {96, 320, 849, 73},
                 {248, 48, 433, 137},
                 {80, 64, 105, 45},
                 true},
             Row{"じかんトライ",
                 {384, 16, 213, 197},
                 {192, 232, 633, 65},
                 {240, 32, 433, 137},
                 {72, 24, 105, 45},
                 false},
         }) {
        SCOPED_TRACE(r.quiz);
        enter(member(r.quiz));
        EXPECT_EQ(h.rect("Image27"), r.box);
        EXPECT_EQ(h.rect("Label1"), r.prompt);
        EXPECT_EQ(h.rect("Label6"), r.banner);
        EXPECT_EQ(h.rect("Image29"), r.start);
        EXPECT_EQ(h.runtime().front()->window()->findControl("Image30") != nullptr, r.stop);
    }
}

TEST_F(ContentTest, EveryTileShowsTheSharedDrawingOfItsItemAndHasNoPressedLook) {
    struct Faces {
        const char* quiz;
        // Takes the item's number and gives the art key without the "design:" that the harness
        // puts before it.
        std::function<std::string(int)> face;
    };
    // The lambdas bring the word tables and the reply columns to one signature; commandPicture and
    // clockTimePicture are passed as they are. A day entry wraps its word, hence the extra
    // `.word`.
    for (const Faces& f : {
             Faces{"ものトライ", [](int k) { return wordPicture(item(kThingWords, k)); }},
             Faces{"どうぶつトライ", [](int k) { return wordPicture(item(kAnimalWords, k)); }},
             Faces{"たべものトライ", [](int k) { return wordPicture(item(kFoodWords, k)); }},
             Faces{"ようびトライ", [](int k) { return wordPicture(item(kDayWords, k).word); }},
             Faces{"こたえるトライ", [](int k) { return replyColourFaceKey(replyColumn(k)); }},
             Faces{"しなさいトライ", &commandPicture},
             Faces{"じかんトライ", &clockTimePicture},
         }) {
        SCOPED_TRACE(f.quiz);
        const Member& m = member(f.quiz);
        enter(m);
        for (int k = 1; k <= m.items; ++k) {
            EXPECT_EQ(h.picture(tileOf(m, k)), "design:" + f.face(k)) << k;
            EXPECT_TRUE(h.control(tileOf(m, k)).handCursor());
        }
        // The button is held down for the first check, the moment a pressed look would show, and
        // let go for the second.
        h.press("Image3");
        EXPECT_EQ(h.picture("Image3"), "design:" + f.face(3));
        h.release("Image3");
        EXPECT_EQ(h.picture("Image3"), "design:" + f.face(3));
    }
}

/// The size a label's caption is drawn at, and whether it is whole at that size.
std::pair<double, bool> drawn(const Control& c) {
    // The style starts from the label's own settings; its points are then replaced by the size
    // that art::fittedPoints finds for the rectangle, and labelFits judges the text at that size.
    art::LabelStyle style = labelStyle(c);
    style.points = art::fittedPoints(style, c.rect().width, c.rect().height);
    return {style.points, art::labelFits(style, c.rect().width, c.rect().height)};
}

TEST_F(ContentTest, EveryCaptionIsDrawnWholeAndNearlyAtItsSize) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.id);
        enter(m);
        // Borrowed from the window's controls, so the pointers are gathered anew after each enter
        // and used only while that quiz is on.
        std::vector<const Control*> labels;
        for (const auto& c : h.runtime().front()->window()->controls())
            if (c->kind() == Kind::Label) labels.push_back(c.get());
        for (int k = 1; k <= m.items; ++k) {
            start(m, k);
            for (const Control* c : labels) {
                // For later items only the prompt in Label1 is looked at: the other captions are
                // checked once, on the first question. An empty caption, such as the banner's
                // before the end of a game, has nothing to draw.
                if (c->caption().empty() || (k > 1 && c->name() != "Label1")) continue;
                auto [points, whole] = drawn(*c);
                EXPECT_TRUE(whole) << c->caption();
                // Text may be shrunk to fit, but by 15 percent at most: a meaning label set at
                // 20.25 points must still be drawn at about 17.2 or more.
                EXPECT_GE(points, 0.85 * c->font().points) << c->caption();
            }
        }
    }
}

TEST_F(ContentTest, TheWordAndMeaningLabelsStandUnderTheirTilesWithTheirJapanese) {
    struct Row {
        const char* quiz;
        const char* label;
        Rect place;
        const char* caption;
        Color back;
    };
    // The label numbers don't follow the items: reply 1 has Label15 and spring Label29. The
    // replies' rows cover both column shades, as with Label15 in the first column and Label14 in
    // the second.
    for (const Row& r : {
             Row{"ようびトライ", "Label7", {88, 448, 105, 25}, "にちようび", kCaptionText},
             Row{"ようびトライ", "Label14", {48, 584, 105, 25}, "１がつ", kCaptionText},
             Row{"ようびトライ", "Label25", {408, 720, 105, 25}, "１２がつ", kCaptionText},
             Row{"ようびトライ", "Label29", {568, 720, 105, 25}, "はる", kCaptionText},
             Row{"ようびトライ", "Label26", {904, 720, 105, 25}, "ふゆ", kCaptionText},
             Row{"こたえるトライ", "Label15", {8, 416, 97, 65}, "はい。", 0x00C0FFFF},
             Row{"こたえるトライ", "Label14", {120, 416, 97, 65}, "いいえ。", 0x00FFFFC0},
             Row{"こたえるトライ", "Label20", {472, 552, 97, 65}, "わかりません。", 0x00C0FFFF},
             Row{"こたえるトライ", "Label31", {224, 688, 129, 65}, "わたしも、そうおもう。", 0x00C0FFFF},
             Row{"こたえるトライ", "Label26", {784, 688, 121, 65}, "いらない。", 0x00FFFFC0},
             Row{"こたえるトライ", "Label27", {912, 688, 97, 65}, "またね。", 0x00C0FFFF},
         }) {
        SCOPED_TRACE(std::string(r.quiz) + " " + r.label);
        enter(member(r.quiz));
        EXPECT_EQ(h.rect(r.label), r.place);
        EXPECT_EQ(h.caption(r.label), r.caption);
        EXPECT_EQ(h.control(r.label).backColor(), r.back);
        EXPECT_FALSE(h.control(r.label).handCursor());
    }
}

TEST_F(ContentTest, AClickOnAWordOrMeaningLabelDuringAQuestionDoesNothingAndTheClockRunsOn) {
    for (auto [quiz, labels] : {std::pair{"ようびトライ", Strings{"Label7", "Label29", "Label13"}},
                                std::pair{"こたえるトライ", Strings{"Label15", "Label27", "Label31"}}}) {
        SCOPED_TRACE(quiz);
        const Member& m = member(quiz);
        enter(m);
        start(m, 1);
        // Cleared once the question has been asked, so that an empty log below means no sound came
        // from the clicks.
        h.clearLog();
        for (const std::string& label : labels) {
            h.click(label);
            h.advance(1000);
        }
        EXPECT_TRUE(h.played().empty());
        EXPECT_EQ(running(), "");
        EXPECT_EQ(h.caption("Label5"), "0");
        // The three clicks took 3000 ms, so this is the rest of the answer time: 4000 of 7000 for
        // the replies. Had a click restarted the clock, the count would still be 0 here.
        h.advance(m.answerTime - 3000);
        EXPECT_EQ(h.caption("Label5"), "1") << "the question timed out as if nothing was clicked";
        // Reset ends the round before the next quiz is entered.
        h.click("Image31");
    }
}

} // namespace
} // namespace zarnavel::testing
