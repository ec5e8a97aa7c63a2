// What each race shows: its layout, the controls every race shares, its texts character for character and
// the menu it belongs to.
#include "art/render.h"
#include "lessons/hill_race/tests/race_fixture.h"

#include <map>
#include <set>
#include <tuple>

namespace zarnavel::testing {
namespace {

// GoogleTest builds a new object of this class for each TEST_F, so a test cannot lean on the race
// or the log that another one left behind.
class ContentTest : public RaceFixture, public ::testing::Test {};

/// What a race's frame around its slots gives: the texts' size, the prompt and the three buttons.
struct Frame {
    double textPoints;
    Rect prompt;
    double promptPoints;
    Rect voice, start, reset;
};

struct Layout {
    const char* id;
    std::array<Rect, 5> pictures, texts;
    std::array<Align, 5> align;
    Frame frame;
};

// clang-format off
constexpr std::array<Rect, 5> kZigZag{{
    {32, 344, 113, 113}, {888, 416, 113, 113}, {32, 488, 113, 113}, {888, 560, 113, 113}, {32, 632, 113, 113}}};
// Alignment follows the side of the picture: odd slots have it on the left and their text starts
// beside it, even slots have it on the right and their text ends beside it.
constexpr std::array<Align, 5> kSides{Align::Left, Align::Right, Align::Left, Align::Right, Align::Left};
constexpr std::array<Align, 5> kCentred{Align::Center, Align::Center, Align::Center, Align::Center, Align::Center};
constexpr Frame kSentenceFrame{21.75, {80, 256, 889, 57}, 36, {64, 160, 73, 73}, {16, 16, 137, 57}, {16, 88, 129, 57}};
// Differs from the sentence frame only in the prompt, which is 24 pixels wider on each side and so
// keeps the same centre.
constexpr Frame kWideFrame{21.75, {56, 256, 937, 57}, 36, {64, 160, 73, 73}, {16, 16, 137, 57}, {16, 88, 129, 57}};
constexpr Frame kWordFrame{24, {248, 280, 505, 97}, 60, {64, 192, 73, 73}, {16, 48, 137, 57}, {16, 120, 129, 57}};
// Everything but the choices' text size is taken from kWordFrame, so a change to that frame's
// prompt or buttons moves the expectations of both word races.
constexpr Frame kSmallWordFrame{21.75, kWordFrame.prompt, 60, kWordFrame.voice, kWordFrame.start, kWordFrame.reset};
// Each label ends level with its picture: in slot 1, 416 + 41 and 344 + 113 both give 457.
constexpr std::array<Rect, 5> kOneLine{{
    {144, 416, 641, 41}, {248, 488, 641, 41}, {144, 560, 641, 41}, {248, 632, 641, 41}, {144, 704, 641, 41}}};
// These labels start 16 pixels higher and are 16 taller than the one-line ones, so the bottoms
// stay level with the pictures. Slot 4 is 8 narrower than the rest, yet its right edge is still
// 240 + 649 = 889, as in slot 2.
constexpr std::array<Rect, 5> kTwoLinesWide{{
    {144, 400, 657, 57}, {232, 472, 657, 57}, {144, 544, 657, 57}, {240, 616, 649, 57}, {144, 688, 657, 57}}};

// The expected places are written out as numbers, not taken from the layout functions, so that a
// changed layout fails here instead of changing the expectation with it.
const Layout kLayouts[] = {
    {"be1トライ", kZigZag, kOneLine, kSides, kSentenceFrame},
    {"be2トライ", kZigZag, kTwoLinesWide, kSides, kSentenceFrame},
    {"いっぱん1トライ", kZigZag, {{
        {144, 400, 641, 57}, {248, 472, 641, 57}, {144, 544, 641, 57}, {248, 616, 641, 57}, {144, 688, 641, 57}}},
     kSides, kSentenceFrame},
    {"いっぱん2トライ", kZigZag, kTwoLinesWide, kSides, kWideFrame},
    {"wh1トライ", kZigZag, kOneLine, kSides, kSentenceFrame},
    {"wh2トライ", kZigZag, {{
        {144, 416, 673, 41}, {216, 488, 673, 41}, {144, 560, 673, 41}, {216, 632, 673, 41}, {144, 704, 673, 41}}},
     kSides, kSentenceFrame},
    {"たんご1トライ", {{
        {312, 392, 113, 113}, {600, 392, 113, 113}, {448, 560, 113, 113}, {744, 560, 113, 113}, {168, 560, 113, 113}}},
     {{{240, 504, 257, 33}, {536, 504, 257, 33}, {384, 672, 257, 33}, {672, 672, 257, 33}, {96, 672, 257, 33}}},
     kCentred, kWordFrame},
    {"たんご2トライ", {{
        {280, 392, 113, 113}, {632, 392, 113, 113}, {448, 560, 113, 113}, {792, 560, 113, 113}, {112, 560, 113, 113}}},
     {{{176, 504, 313, 33}, {536, 504, 313, 33}, {352, 672, 313, 33}, {696, 672, 313, 33}, {8, 672, 313, 33}}},
     kCentred, kSmallWordFrame},
};
// clang-format on

TEST_F(ContentTest, EachRaceHasItsOwnSlotsPromptAndButtons) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.id);
        enter(l.id);
        for (int s = 1; s <= 5; ++s) {
            // Slots count from 1 in the control names and from 0 in the arrays.
            size_t i = static_cast<size_t>(s - 1);
            EXPECT_EQ(h.rect(HillRaceQuiz::slotPicture(s)), l.pictures[i]) << s;
            const Control& text = h.control(HillRaceQuiz::slotText(s));
            EXPECT_EQ(text.rect(), l.texts[i]) << s;
            EXPECT_EQ(text.align(), l.align[i]) << s;
            // Comparing doubles exactly works here because sizes such as 21.75 are whole quarters,
            // which binary floating point holds without rounding.
            EXPECT_EQ(text.font().points, l.frame.textPoints) << s;
        }
        EXPECT_EQ(h.rect("Label6"), l.frame.prompt);
        EXPECT_EQ(h.control("Label6").font().points, l.frame.promptPoints);
        EXPECT_EQ(h.rect("Image7"), l.frame.voice);
        EXPECT_EQ(h.rect("Image8"), l.frame.start);
        EXPECT_EQ(h.rect("Image9"), l.frame.reset);
    }
}

TEST_F(ContentTest, EveryRaceSharesItsHillFiguresBannersMarkersColoursAndTimers) {
    // Indexed by step, 0 at the foot and 12 at the top. The last stride is the long one, from 688
    // to 864, and clears the GOAL label, which spans 752 to 849.
    const Rect steps[] = {{232, 136, 41, 41}, {280, 128, 41, 41}, {328, 112, 41, 41}, {368, 112, 41, 41},
                          {408, 104, 41, 41}, {448, 104, 41, 41}, {496, 96, 41, 41},  {536, 88, 41, 41},
                          {576, 80, 41, 41},  {616, 72, 41, 41},  {656, 56, 41, 41},  {688, 48, 41, 41},
                          {864, 32, 41, 41}};
    const Color slotColours[] = {0x00C0FFFF, 0x00C0E0FF, 0x00C0FFC0, 0x00FFFFC0, 0x00C0C0FF};
    // A marker starts 24 pixels above its slot's picture and 40 or 48 to the right of its left
    // edge: the picture at 32, 344 in slot 1 gives 72, 320. These places hold only for the
    // zig-zag, the layout of the races with markers.
    const std::pair<int, int> markerPlaces[] = {{72, 320}, {936, 392}, {72, 464}, {936, 536}, {80, 608}};
    for (const Race& r : kRaces) {
        SCOPED_TRACE(r.id);
        enter(r.id);
        EXPECT_EQ(h.rect("Image6"), (Rect{944, 8, 65, 65}));
        EXPECT_EQ(h.rect("Image10"), (Rect{184, 16, 697, 233}));
        for (int step = 0; step <= 12; ++step) {
            EXPECT_EQ(h.rect(HillRaceQuiz::figure(step)), steps[step]) << step;
            EXPECT_FALSE(h.visible(HillRaceQuiz::figure(step))) << step;
        }
        struct Text {
            const char* name;
            Rect rect;
            const char* caption;
            double points;
            Color colour;
            Align align;
            bool shown;
        };
        for (const Text& t : {Text{"Label17", {752, 24, 97, 33}, "GOAL", 21.75, kRed, Align::Center, true},
                              Text{"Label18", {608, 136, 305, 113}, "Good!", 90, kRed, Align::Left, false},
                              Text{"Label19", {640, 136, 233, 113}, "Bad!", 90, kBlue, Align::Left, false}}) {
            const Control& c = h.control(t.name);
            EXPECT_EQ(c.rect(), t.rect) << t.name;
            EXPECT_EQ(c.caption(), t.caption);
            // Compares the whole Font, not just the size, so any other property that differs from
            // the default fails as well.
            EXPECT_EQ(c.font(), (Font{.points = t.points}));
            EXPECT_EQ(c.foreColor(), t.colour);
            EXPECT_EQ(c.align(), t.align);
            EXPECT_FALSE(c.opaque());
            EXPECT_EQ(c.visible(), t.shown);
        }
        const Control& prompt = h.control("Label6");
        EXPECT_EQ(prompt.caption(), "");
        EXPECT_EQ(prompt.backColor(), kCaptionText);
        EXPECT_TRUE(prompt.border());
        EXPECT_EQ(prompt.align(), Align::Center);
        for (int s = 1; s <= 5; ++s) {
            const Control& text = h.control(HillRaceQuiz::slotText(s));
            EXPECT_EQ(text.foreColor(), 0x00800000u);
            EXPECT_EQ(text.backColor(), slotColours[s - 1]);
            EXPECT_TRUE(text.opaque() && text.handCursor() &&
                        h.control(HillRaceQuiz::slotPicture(s)).handCursor());
            EXPECT_EQ(h.picture(HillRaceQuiz::slotPicture(s)), "");
            // The marker labels are expected only in races that have markers. Checks meant for
            // every race must stay above this line, or the races without markers skip them.
            if (!r.markers) continue;
            auto [left, top] = markerPlaces[s - 1];
            // Two runs of five labels, one pair to a slot: slot 3 has its question mark in Label9
            // and its cross in Label14. The runs end at Label16, just before GOAL's Label17.
            for (auto [name, mark, points, colour] :
                 {std::tuple{"Label" + std::to_string(6 + s), "？", 50.25, 0x0000C000u},
                  std::tuple{"Label" + std::to_string(11 + s), "×", 54.75, kBlue}}) {
                const Control& m = h.control(name);
                EXPECT_EQ(m.rect(), (Rect{left, top, 73, 73})) << name;
                EXPECT_EQ(m.caption(), mark);
                EXPECT_EQ(m.font().points, points);
                EXPECT_EQ(m.foreColor(), colour);
                EXPECT_FALSE(m.opaque() || m.visible());
            }
        }
        // Asks the window itself because in the races without markers the label must be absent,
        // not merely hidden. Label7, the first of the ten, is tested for them all.
        EXPECT_EQ(h.runtime().front()->window()->findControl("Label7") != nullptr, r.markers);
        for (auto [name, interval] : {std::pair{"Timer1", 2000}, {"Timer2", 100}, {"Timer3", 100}}) {
            EXPECT_EQ(h.timer(name).interval(), interval);
            EXPECT_FALSE(h.timer(name).enabled());
        }
    }
}

TEST_F(ContentTest, TheHillsGroundRunsUnderTheFiguresFeetOnEveryStep) {
    const std::string key = h.picture("Image10");
    // With position 0, rfind matches only at the start of the key. This has to stop the test,
    // since the seven characters of the prefix are cut off below without another look.
    ASSERT_EQ(key.rfind("design:", 0), 0u);
    const Rect hill = h.rect("Image10");
    const art::Bitmap picture = art::render(key.substr(7), hill.width, hill.height);
    // Takes screen coordinates and subtracts the hill's corner: the feet of step 0, at 252, 179,
    // are column 68 and row 163 of the picture. There is no range check, so callers must stay
    // within the hill.
    auto pixel = [&](int x, int y) {
        uint32_t p = picture.pixels[static_cast<size_t>(y - hill.top) * picture.width + (x - hill.left)];
        return std::array<int, 3>{int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    };
    for (int step = 0; step <= 12; ++step) {
        SCOPED_TRACE(step);
        Rect f = h.rect(HillRaceQuiz::figure(step));
        // The clamp matters on step 12, whose middle, 864 + 20 = 884, lies beyond the hill's last
        // column at 880. It is pulled back to 877; unclamped, the index would run on into the next
        // row of pixels.
        int x = std::min(f.left + f.width / 2, hill.left + hill.width - 4);
        auto [r, g, b] = pixel(x, f.top + f.height + 2);
        // Grass is told by green exceeding blue by more than 20, a stone by a light tone with a
        // middling blue. The sample is taken 2 pixels below the figure's rectangle.
        EXPECT_TRUE(g > b + 20 || (r > 150 && g > 130 && b > 90 && b < 140))
            << "grass or a stone under the feet";
        // A third of the way down the figure's rectangle. Only the hill's picture was rendered, so
        // the figure cannot cover the sky.
        auto [sr, sg, sb] = pixel(x, f.top + f.height / 3);
        EXPECT_GT(sb, sr + 20) << "sky around the figure";
    }
}

TEST_F(ContentTest, TheTextsAreShownCharacterForCharacter) {
    struct Row {
        const char* race;
        int item;
        const char* choice;
        const char* prompt;
        // The sentence's number, not the item's, where a race has three forms: item 45 is a
        // question, so 45 - 27 = 18, and item 74 a negative, so 74 - 54 = 20.
        int picture;
        char marker;
    };
    const Row rows[] = {
        {"be1トライ", 20, "そのねこは、しろいです。", "The cat is white.", 20, '.'},
        {"be1トライ", 45, "かのじょは、わたしのおかあさんですか。", "Is she my mother?", 18, '?'},
        {"be1トライ", 74, "そのねこは、しろいくありません。", "The cat is not white.", 20, 'x'},
        {"be1トライ", 9, "あなたは、けいさつかんです。", "You are a police.", 9, '.'},
        {"be2トライ", 46, "９じ３０ぷんですか。", "Is it nine thirty?", 19, '?'},
        {"be2トライ", 74, "それは、あかくありません。", "It is not red.", 20, 'x'},
        {"be2トライ", 79, "かれらは、わたしの\u3000おとうさんと\u3000おかあさんではありません。",
         "They are not my father and mother.", 25, 'x'},
        {"be2トライ", 11, "あれは、あなたのとりです。", "That is your bird .", 11, '.'},
        {"be2トライ", 38, "あれは、あなたのとりですか。", "Is that your bird?", 11, '?'},
        {"いっぱん1トライ", 35, "わたしは、ハンバーガーをたべますか。", "Do I  eat a hamburger?", 8, '?'},
        {"いっぱん1トライ", 72, "わたしたちは、サッカーが\u3000あまりすきではありません。",
         "We don't like soccer very much.", 18, 'x'},
        {"いっぱん1トライ", 13, "あなたは，がっこうへきます。", "You come to school.", 13, '.'},
        {"いっぱん1トライ", 50, "かれらは、ねこがすきではありますか。", "Do they like cats?", 23, '?'},
        {"いっぱん1トライ", 78, "かれらは、ちゅうがっこうへ\u3000いきません。",
         "They don't go to junior high school.", 24, 'x'},
        {"いっぱん2トライ", 36, "メールは、いくつかのハンバーガーをつくりますか。",
         "Does Mail make any hamburgers?", 9, '?'},
        {"いっぱん2トライ", 63, "メールは、ひとつもハンバーガーをつくりません。",
         "Mail doesn't make any hamburgers.", 9, 'x'},
        {"いっぱん2トライ", 60, "ダニエルは、やきゅうをすることがすきではありません。",
         "Daniel doesn't like playing baseball.", 6, 'x'},
        {"いっぱん2トライ", 64, "メールは、えいがをみません。", "Mail doesn't watch the movie.", 10, 'x'},
        {"いっぱん2トライ", 17, "リサは、まいにちＣＤをききます。", "Lisa listens to CDs every day.", 17,
         '.'},
        {"wh1トライ", 2, "あれは、なんですか", "What is that?", 2, '.'},
        {"wh1トライ", 18, "あなたは、どこでサッカーをしますか。", "Where do you play soccer?", 18, '.'},
        {"wh2トライ", 7, "だれが、えいごをべんきょうしますか。", "Who studies English?", 7, '.'},
        {"wh2トライ", 17, "あなたは、サッカ\uFF0Dかやきゅう、どっちがすきですか。",
         "Which do you like,soccer or baseball?", 17, '.'},
        {"たんご1トライ", 16, "はなの", "Hana's \uFF5E", 16, '.'},
        {"たんご1トライ", 17, "はなのもの", "Hana's", 17, '.'},
        {"たんご1トライ", 20, "です", "are", 20, '.'},
        {"たんご2トライ", 12, "ちゅうがっこう", "junior high school", 12, '.'},
        {"たんご2トライ", 21, "ＣＤ", "CD", 21, '.'},
        {"たんご2トライ", 31, "とても\uFF08さいごにつくとき\uFF09", "very much", 31, '.'},
        {"たんご2トライ", 41, "たんじょうび、おめでとう。", "Happy birthday.", 41, '.'},
        {"たんご2トライ", 47, "かのじょの\u30FBかのじょに", "her", 47, '.'},
        {"たんご2トライ", 27, "\uFF5Eのあとで", "after", 27, '.'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.race) + " " + std::to_string(r.item));
        enter(r.race);
        // The answer in slot 3, the other slots from further on.
        start(r.item, 3);
        EXPECT_EQ(h.caption("Label3"), r.choice);
        EXPECT_EQ(h.caption("Label6"), r.prompt);
        EXPECT_EQ(h.picture("Image3"), file(r.picture, ".jpg"));
        // The list of markers counts from 0, so slot 3 is at index 2.
        EXPECT_EQ(markers()[2], r.marker);
        // Recordings go by item while pictures go by sentence: item 45 shows picture 18 but plays
        // recording 45. Comparing the whole list also proves that nothing else was played.
        EXPECT_EQ(played(), Strings{file(r.item, ".wav")});
    }
}

TEST_F(ContentTest, OnlyTheItemsThatMeanTheSameShareATextAndEveryPromptButTwoPairsIsItsOwn) {
    struct Shared {
        const char* race;
        // Each inner set is one group of items with the same text. The two are kept apart because
        // items 18, 19 and 20 of たんご1トライ share a choice but have three different prompts.
        std::set<std::set<int>> sameChoice, samePrompt;
    };
    for (const Shared& s : {Shared{"be1トライ", {}, {}}, Shared{"be2トライ", {}, {}},
                            Shared{"いっぱん1トライ", {}, {}}, Shared{"いっぱん2トライ", {}, {}},
                            Shared{"wh1トライ", {{1, 4}}, {{1, 4}}}, Shared{"wh2トライ", {{2, 4}}, {{2, 4}}},
                            Shared{"たんご1トライ", {{18, 19, 20}}, {}}, Shared{"たんご2トライ", {}, {}}}) {
        SCOPED_TRACE(s.race);
        enter(s.race);
        // Stops the test on a wrong count, as the loop below asks for every item up to that
        // number.
        ASSERT_EQ(quiz().itemCount(), race->items);
        // The keys compare by content, so equal texts stored in different places still fall into
        // one group.
        std::map<std::string_view, std::set<int>> byChoice, byPrompt;
        for (int k = 1; k <= race->items; ++k) {
            byChoice[item(k).choice].insert(k);
            byPrompt[item(k).prompt].insert(k);
        }
        for (auto [found, expected] : {std::pair{&byChoice, &s.sameChoice}, {&byPrompt, &s.samePrompt}}) {
            std::set<std::set<int>> shared;
            for (const auto& [text, items] : *found)
                if (items.size() > 1) shared.insert(items);
            // Works in both directions: a new duplicate fails, and so does an expected one that
            // has gone.
            EXPECT_EQ(shared, *expected);
        }
    }
}

TEST_F(ContentTest, EachRaceOpensFromItsCourseMenuAndReturnsThere) {
    h.click("Image6"); // the race the fixture opened
    for (auto [id, button] : {std::pair{"be1トライ", "Image4"},
                              {"be2トライ", "Image6"},
                              {"いっぱん1トライ", "Image5"},
                              {"いっぱん2トライ", "Image6"},
                              {"wh1トライ", "Image11"},
                              {"wh2トライ", "Image8"},
                              {"たんご1トライ", "Image8"},
                              {"たんご2トライ", "Image9"}}) {
        SCOPED_TRACE(id);
        const Race& r = raceNamed(id);
        h.show(r.menu);
        // Drops what showing the menu logged, so that the words checked next come from opening the
        // race alone.
        h.clearLog();
        h.click(button);
        // Must stop the test on failure: some course menus have an Image6 of their own that opens
        // a race, so the later click meant for leaving would do something else there.
        ASSERT_EQ(h.front(), id);
        // The comparison heeds case: opening a race logs Close with a capital before Open and
        // Play, while leaving it logs a single lower-case close.
        EXPECT_EQ(h.words(id), (Strings{"Close", "Open", "Play"}));
        EXPECT_EQ(h.commands(id).front().file, "\\ongen\\top.wav");
        h.clearLog();
        h.click("Image6");
        EXPECT_EQ(h.front(), r.menu);
        EXPECT_EQ(h.words(id), Strings{"close"});
        // Being back on the menu is not enough; the race has to be closed, not left open behind
        // it.
        EXPECT_FALSE(h.isOpen(id));
    }
}

} // namespace
} // namespace zarnavel::testing
