// The content as stored: a sample of the line tables byte for byte (with their runs of spaces, full-width
// characters), the scenes, the picture literals and the designs of the three screens.
#include "art/keys.h"
#include "lessons/dialogue/tests/conversation_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

// The count is cast to size_t, so n must not be negative: -1 would become a huge length and the
// string constructor would throw. Spelling runs as numbers keeps the rows below checkable, since a
// run of 24 and one of 25 look alike inside a literal.
std::string spaces(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

TEST(ConversationContent, SampleLinesStandAsStored) {
    // The texts are std::string because several rows are joined at run time from literals and
    // spaces(n).
    struct Row {
        const char* screen;
        int line;
        std::string english, japanese;
        int speaker, frames;
    };
    const std::vector<Row> rows{
        {"かいわ", 1, "Hello,Hana.", "こんにちは、はな。", kRight, 4},
        {"かいわ", 4, "Fine,thank you. And you?", "ありがとう、げんきです。\u3000あなたは。", kLeft, 8},
        {"かいわ", 21, "Are you from America?", "あなたは、アメリカしゅっしんですか？", kLeft, 8},
        {"かいわ", 29, "Um... O.K. Let's go.", "うぅん。\u3000いいですよ。\u3000いきましょう。", kLeft, 8},
        {"かいわ", 41, "She is a junior high school student.", "かのじょは、ちゅうがくせいです。", kLeft, 10},
        {"かいわ", 46, "Thank you.", "ありがとう。", kLeft, 2},
        {"かいわ2", 7, "Oh really? It is a big dog. ", "まあ、ほんとう。それは、おおきないぬです。", kRight,
         10},
        {"かいわ2", 16, "She likes candies very much.", "かのじょは、キャンディーがとてもすきです。", kLeft,
         8},
        {"かいわ2", 19, "Baw!", "わん。", kLeft, 2},
        {"かいわ2", 32, "I listen to CDs every day.", "わたしは、まいにちＣＤをききます。", kLeft, 10},
        {"かいわ2", 45, "I cook the dinner" + spaces(25) + "and my father and mother are happy.",
         "わたしは、ゆうしょくをつくって、そして、わたしのおとうさんとおかあさんは、しあわせです。", kRight,
         16},
        {"かいわ2", 60, "She swims on Tuesday and Friday" + spaces(12) + "at swimming school.",
         "かのじょは、かようびときんようびにスイミングスクールでおよぎます。", kRight, 16},
        {"かいわ2", 70, "You are a pig!", "おまえは、ブタだ。", kRight, 6},
        {"かいわ3", 12, "Why do you swim?" + spaces(17) + "February is winter.",
         "なぜあなたは、およぐのですか。\u3000２がつは、ふゆです。", kLeft, 16},
        {"かいわ3", 25,
         "He is Hana's sister's friend and" + spaces(7) + "he is a junior high school student.",
         "かれは、はなのおねえさんのともだちで、ちゅうがくせいです。", kRight, 22},
        {"かいわ3", 26, spaces(6) + "What do you do" + spaces(24) + "after you study math?",
         "あなたは、さんすうをべんきょうしたあと、なにをしますか。", kLeft, 16},
        {"かいわ3", 27, spaces(6) + "We play video games" + spaces(24) + "and eat some foods." + spaces(7),
         "わたしたちは、テレビゲームをして、いくらかのたべものをたべます。", kRight, 16},
        {"かいわ3", 28, spaces(6) + "That's too bad." + spaces(23) + "Do you play soccer or baseball?",
         "ひどすぎる。あなたたちは、サッカーかやきゅうをしますか。", kLeft, 18},
        {"かいわ3", 32,
         spaces(6) + "Mail...,do you know..." + spaces(24) + "what date is it today?" + spaces(5),
         "メ\uFF0Dル\u2026、きょうは、なんがつなんにちか\u2026あなたは、しっていますか。", kLeft, 18},
        {"かいわ3", 41, spaces(6) + "It is easy." + spaces(32) + "Let's make cake together." + spaces(1),
         "それは、かんたんです。いっしょに、ケーキをつくりましょう。", kRight, 12},
        {"かいわ3", 47, "At two o'clock.", "２じ。", kRight, 6},
        {"かいわ3", 48, spaces(3) + "I go to your house" + spaces(25) + "with Lisa and Bob and Daniel.",
         "わたしは、リサと、ボブと、ダニエルといっしょに、あなたのいえにいきます。", kRight, 22},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.screen) + " " + std::to_string(r.line));
        // Script lines are numbered from 1 and stored from 0, so row 45 reads lines[44]. A row
        // numbered 0 would turn -1 into a huge index. A misspelt screen id makes conversationNamed
        // throw, which fails the test.
        const ScriptLine& line = conversationNamed(r.screen).lines[static_cast<size_t>(r.line - 1)];
        EXPECT_EQ(line.english, r.english);
        EXPECT_EQ(line.japanese, r.japanese);
        EXPECT_EQ(line.speaker, r.speaker);
        // The fixture works out waiting times from this count: 16 frames mean 5000 ms, or 6000 ms
        // in かいわ3. A changed count therefore shifts the expected time of each later line in the
        // same scene.
        EXPECT_EQ(line.talkFrames, r.frames);
    }
}

// The scenes must cover the script without gap or overlap, because the fixture finds a line's
// scene by its first and last numbers and throws when none holds it. For かいわ that gives 1 to 15,
// 16 to 29 and 30 to 46.
TEST(ConversationContent, TheScenesTakeTheLinesInTurnAndNoEnglishHasASpaceAfterAComma) {
    struct Expected {
        const char* screen;
        size_t lines;
        // The third entry equals the line count, which is what proves that no line is left over
        // after the last scene.
        int lastLines[3];
    };
    for (const Expected& e : {Expected{"かいわ", 46, {15, 29, 46}}, Expected{"かいわ2", 70, {27, 49, 70}},
                              Expected{"かいわ3", 50, {14, 29, 50}}}) {
        const ConversationContent& c = conversationNamed(e.screen);
        EXPECT_EQ(c.lines.size(), e.lines);
        int next = 1;
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(c.scenes[k].first, next) << e.screen;
            EXPECT_EQ(c.scenes[k].last, e.lastLines[k]) << e.screen;
            // The next start follows the stored end, not the expected one, so one misplaced
            // boundary is not reported a second time when the following scene continues correctly
            // from it.
            next = c.scenes[k].last + 1;
        }
        for (const ScriptLine& line : c.lines) {
            // Only a comma followed by a space is refused; "Fine,thank you. And you?" passes.
            EXPECT_EQ(line.english.find(", "), std::string_view::npos) << line.english;
            // Being even and in range is not enough for the timed tests: 14 would pass here, yet
            // waitAfter has no entry for it and throws.
            EXPECT_TRUE(line.talkFrames % 2 == 0 && line.talkFrames >= 2 && line.talkFrames <= 22);
        }
    }
}

TEST(ConversationContent, PictureLiteralsEndInOneSpaceThatThePathDrops) {
    for (const ConversationContent& c : conversations()) {
        for (const ConversationScene& s : c.scenes)
            EXPECT_TRUE(s.plain.ends_with(".jpg ") && !s.plain.ends_with("  ")) << s.plain;
        for (const ScriptLine& line : c.lines)
            for (const LineStep& step : line.steps) {
                // Steps of other kinds are skipped, whatever their file field holds.
                if (step.kind != StepKind::Show) continue;
                EXPECT_TRUE(step.file.ends_with(".jpg ") && !step.file.ends_with("  ")) << step.file;
            }
    }
    ConversationFixture f;
    f.enter("かいわ");
    f.playTo(38);
    EXPECT_EQ(f.h.picture("Image7"), "\\kaiwa\\oldsister.jpg");
    EXPECT_EQ(f.h.pictures().loads().back(), "/opt/zarnavel/kaiwa/oldsister.jpg");
}

TEST(ConversationDesign, EachScreenHasItsPlacesSizesAndTimers) {
    struct Place {
        const char* name;
        Rect rect;
    };
    struct Design {
        const char* screen;
        std::vector<Place> places;
        // Expected interval of Timer4 in milliseconds, the one timer setting that differs between
        // the screens.
        int endClear;
    };
    // Places shared by all three screens. The pictures stand side by side without touching: Image5
    // ends at 32 + 305 = 337, Image7 runs from 376 to 649 and Image6 starts at 680.
    const std::vector<Place> common{{"Image1", {944, 8, 65, 65}},
                                    {"Image5", {32, 112, 305, 305}},
                                    {"Image6", {680, 112, 305, 305}},
                                    {"Image7", {376, 8, 273, 257}}};
    const std::vector<Design> designs{
        {"かいわ",
         {{"Image2", {24, 648, 297, 81}},
          {"Image3", {360, 648, 297, 81}},
          {"Image4", {688, 648, 297, 81}},
          {"Label1", {8, 448, 1001, 73}},
          {"Label2", {136, 536, 745, 33}},
          {"Image8", {72, 536, 57, 57}}},
         4000},
        {"かいわ2",
         {{"Image2", {24, 648, 297, 81}},
          {"Image3", {360, 648, 297, 81}},
          {"Image4", {688, 648, 297, 81}},
          {"Label1", {8, 432, 1001, 129}},
          {"Label2", {72, 576, 897, 33}},
          {"Image8", {8, 568, 57, 57}},
          {"Image9", {664, 64, 57, 49}},
          {"Image10", {728, 64, 57, 49}},
          {"Image11", {792, 64, 57, 49}}},
         4000},
        {"かいわ3",
         {{"Image2", {24, 656, 305, 81}},
          {"Image3", {352, 656, 305, 81}},
          {"Image4", {680, 656, 305, 81}},
          {"Label1", {8, 448, 1001, 129}},
          {"Label2", {136, 592, 745, 33}},
          {"Image8", {72, 584, 57, 57}}},
         6500},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.screen);
        // A new fixture for each screen means no scene has been played, so the values read are
        // those the screen opens with.
        ConversationFixture f;
        f.enter(d.screen);
        std::vector<Place> places = common;
        places.insert(places.end(), d.places.begin(), d.places.end());
        for (const Place& p : places) {
            EXPECT_EQ(f.h.rect(p.name), p.rect) << p.name;
            // A picture still empty shows nothing and lets clicks through.
            EXPECT_TRUE(f.h.reachable(p.name) || std::string_view(p.name).starts_with("Label") ||
                        !f.h.visible(p.name) || f.h.control(p.name).showsNothing())
                << p.name;
        }
        // The first element fixes the list's type as a pair, which lets the others be plain
        // braces. Only the intervals are compared here, not whether a timer is running.
        for (auto [name, interval] :
             {std::pair{"Timer1", 200}, {"Timer2", 200}, {"Timer3", 1500}, {"Timer4", d.endClear}})
            EXPECT_EQ(f.h.timer(name).interval(), interval) << name;
        const Control& english = f.h.control("Label1");
        // This is the size set on the label, not always the size drawn: long lines such as 45 of
        // かいわ2 are drawn smaller, and the caption tests accept no less than 43 points.
        EXPECT_EQ(english.font().points, 48);
        EXPECT_EQ(english.align(), Align::Center);
        EXPECT_EQ(english.backColor(), kCaptionText);
        EXPECT_EQ(f.h.control("Label2").font().points, 18);
        EXPECT_EQ(f.h.control("Label2").foreColor(), Color{0x0080FF80});
        for (const char* hand : {"Image1", "Image2", "Image3", "Image4", "Image8"})
            EXPECT_TRUE(f.h.control(hand).handCursor()) << hand;
        // The expected key comes from the same function family the art uses, so this checks which
        // design the button carries, not how it looks.
        EXPECT_EQ(f.h.picture("Image1"), "design:" + art::closeFace());
        // The scenes are read through f.screen, which is null until enter has run.
        for (const ConversationScene& s : f.screen->scenes)
            EXPECT_EQ(f.h.picture(s.button), "design:" + sceneFace(s));
    }
}

} // namespace
} // namespace zarnavel::testing
