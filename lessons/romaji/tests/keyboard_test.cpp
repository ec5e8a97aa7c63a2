// The keyboard: each of the 109 keys at its place with its face, the star while pressed, its own picture
// back on its click and its own syllable in the row; and the design of the rest of the board.
#include "lessons/romaji/tests/romaji_fixture.h"

#include "art/keys.h"

#include <set>

namespace zarnavel::testing {
namespace {

// One expected key, written out in full so that the test does not take its values from the table
// it checks.
struct KeyRow {
    int id;
    const char* romaji;
    const char* kana;
    ConsonantRow row;
    const char* control;
    int left, top;
};

// The samples favour the irregular cases: spellings such as "shi", "tsu" and "di", the keys "wo"
// and "n" that stand apart, and all seven ids whose control number differs from the id.
TEST(RomajiKeyboard, SampleKeysAsTheBoardHasThem) {
    using R = ConsonantRow;
    // clang-format off
    const std::vector<KeyRow> rows{
        {1, "a", "あ", R::Vowel, "Image1", 16, 128},      {5, "o", "お", R::Vowel, "Image5", 240, 128},
        {12, "shi", "し", R::S, "Image12", 72, 256},      {17, "chi", "ち", R::T, "Image17", 72, 320},
        {18, "tsu", "つ", R::T, "Image18", 128, 320},     {28, "fu", "ふ", R::H, "Image28", 128, 448},
        {37, "yu", "ゆ", R::Y, "Image37", 128, 576},      {45, "wo", "を", R::W, "Image45", 240, 704},
        {46, "n", "ん", R::N, "Image46", 328, 704},       {47, "kya", "きゃ", R::K, "Image47", 328, 192},
        {67, "ryo", "りょ", R::R, "Image67", 440, 640},   {74, "ji", "じ", R::S, "Image74", 584, 256},
        {79, "di", "ぢ", R::T, "Image79", 584, 320},      {80, "du", "づ", R::T, "Image80", 640, 320},
        {88, "ja", "じゃ", R::S, "Image88", 840, 256},    {91, "gya", "ぎゃ", R::K, "Image91", 840, 192},
        {94, "pa", "ぱ", R::H, "Image94", 528, 448},      {101, "fe", "ふぇ", R::H, "Image101", 696, 512},
        {102, "fo", "ふぉ", R::H, "Image102", 752, 512},  {103, "bya", "びゃ", R::H, "Image131", 840, 384},
        {104, "byu", "びゅ", R::H, "Image132", 896, 384}, {105, "byo", "びょ", R::H, "Image133", 952, 384},
        {106, "", "", R::Blank, "Image130", 384, 704},    {107, "pya", "ぴゃ", R::H, "Image134", 840, 448},
        {108, "pyu", "ぴゅ", R::H, "Image135", 896, 448}, {109, "pyo", "ぴょ", R::H, "Image136", 952, 448},
    };
    // clang-format on
    for (const KeyRow& r : rows) {
        // Adds the id to any failure message, since all rows share the same checks.
        SCOPED_TRACE(r.id);
        const Syllable& s = syllable(r.id);
        EXPECT_EQ(s.id, r.id);
        EXPECT_EQ(s.romaji, r.romaji);
        EXPECT_EQ(s.kana, r.kana);
        EXPECT_EQ(s.row, r.row);
        EXPECT_EQ(keyOf(r.id).name, r.control);
        EXPECT_EQ(s.left, r.left);
        EXPECT_EQ(s.top, r.top);
    }
}

// Checks the whole table for what samples can miss: ids in sequence, every key on the grid, and no
// place or control name used twice.
TEST(RomajiKeyboard, TheKeysStandOnOneGridWithoutSharingAPlace) {
    const std::set<int> tops{128, 192, 256, 320, 384, 448, 512, 576, 640, 704};
    std::set<int> lefts;
    // The blocks starting at 16 and 528 have five columns, those at 328 and 840 have three. The
    // block at 328 gives 328, 384 and 440.
    for (int block : {16, 328, 528, 840})
        for (int column = 0; column < (block == 328 || block == 840 ? 3 : 5); ++column)
            lefts.insert(block + 56 * column);
    std::set<std::pair<int, int>> places;
    std::set<std::string> controls;
    ASSERT_EQ(syllables().size(), 109u);
    for (const Syllable& s : syllables()) {
        // The entry's distance from the start of the table is its index, so this proves that id is
        // index + 1, the rule syllable() relies on.
        EXPECT_EQ(s.id, static_cast<int>(&s - syllables().data()) + 1);
        EXPECT_TRUE(tops.contains(s.top)) << s.id;
        EXPECT_TRUE(lefts.contains(s.left)) << s.id;
        // insert() reports false in second when the value is already there, so a repeated place
        // fails here.
        EXPECT_TRUE(places.insert({s.left, s.top}).second) << s.id;
        EXPECT_TRUE(controls.insert(keyOf(s.id).name).second) << s.id;
        EXPECT_EQ(s.romaji.empty(), s.id == kBlankSyllable);
    }
    // 5 + 3 + 5 + 3 columns: a smaller set would mean that two blocks overlap.
    EXPECT_EQ(lefts.size(), 16u);
    // Checks in both directions: 1 to 102 and 130 to 136 must be keys, and 103 to 129, which the
    // rest of the board uses, must not be.
    for (int control = 1; control <= 136; ++control)
        EXPECT_EQ(controls.contains("Image" + std::to_string(control)), control <= 102 || control >= 130)
            << control;
}

TEST_F(RomajiTest, EveryKeyShowsTheStarWhilePressedThenItsOwnPictureAndSyllable) {
    for (const Syllable& s : syllables()) {
        SCOPED_TRACE(s.id);
        const std::string key = keyOf(s.id).name;
        // Has to be read before the key's first click, which replaces the design picture with the
        // picture file.
        EXPECT_EQ(harness.picture(key), "design:" + syllableFace(s.id));
        EXPECT_TRUE(harness.control(key).handCursor());
        EXPECT_EQ(harness.rect(key), (Rect{s.left, s.top, 49, 49}));
        EXPECT_EQ(harness.control(key).border(), s.id == kBlankSyllable);
        // Empties the row so that this key's syllable lands in slot 1; without it the second key
        // would go to slot 2.
        harness.click(kReset);
        harness.clearLog();
        // Press and release are separate here so that the star can be seen in between, and to show
        // that nothing sounds until the release.
        harness.press(key);
        EXPECT_EQ(harness.picture(key), kStar);
        EXPECT_TRUE(harness.words().empty());
        harness.release(key);
        EXPECT_EQ(harness.picture(key), syllablePicture(s.id));
        EXPECT_EQ(opened(), (Strings{syllableRecording(s.id)}));
        EXPECT_EQ(slot(1), syllablePicture(s.id));
    }
}

TEST_F(RomajiTest, TheSevenRenumberedKeysAddTheirIdsNotTheirControlNumbers) {
    const std::vector<std::pair<const char*, int>> keys{
        {"Image131", 103}, {"Image132", 104}, {"Image133", 105}, {"Image130", 106},
        {"Image134", 107}, {"Image135", 108}, {"Image136", 109}};
    // No reset between the clicks, so the seven syllables fill slots 1 to 7 in the order of the
    // list.
    for (const auto& [control, id] : keys)
        harness.click(control);
    // Entry i was the click number i + 1, so its recording is at index i of the log and its
    // picture in slot i + 1. Image131 must give 103 here, not 131.
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string file = "\\romaji\\" + std::to_string(keys[i].second);
        EXPECT_EQ(opened().at(i), file + ".wav");
        EXPECT_EQ(slot(static_cast<int>(i) + 1), file + ".jpg");
        EXPECT_EQ(harness.picture(keys[i].first), file + ".jpg");
    }
}

// The first two slots stand for the row's spacing: 120 + 56 = 176, so with a width of 57 they
// share one column of pixels. The slots start with no picture and no hand cursor.
TEST_F(RomajiTest, TheBoardAroundTheKeys) {
    struct Row {
        const char* control;
        Rect rect;
        std::string picture;
        bool hand;
    };
    const std::vector<Row> rows{{kBack, {944, 8, 65, 65}, "design:" + art::closeFace(), true},
                                {kReset, {8, 8, 97, 41}, "design:" + art::resetFace(), true},
                                {kMouth, {32, 56, 49, 49}, "design:" + art::mouth(art::Mouth::Open), true},
                                {"Image104", {120, 32, 57, 57}, "", false},
                                {"Image105", {176, 32, 57, 57}, "", false}};
    for (const Row& r : rows) {
        EXPECT_EQ(harness.rect(r.control), r.rect) << r.control;
        EXPECT_EQ(harness.picture(r.control), r.picture) << r.control;
        EXPECT_EQ(harness.control(r.control).handCursor(), r.hand) << r.control;
    }
    for (int k = 1; k <= 24; ++k) {
        EXPECT_TRUE(harness.control(RomajiBoard::slotName(k)).border()) << k;
        EXPECT_TRUE(harness.reachable(RomajiBoard::slotName(k))) << k;
    }
    // The expected face is spelled out, as comparing with syllableFace() alone would not show
    // which colours it used.
    EXPECT_EQ(syllableFace(kBlankSyllable), art::face("", {255, 255, 255}, {255, 255, 255})) << "plain white";

    // The first and the last slot are clicked; neither may play a sound or ask for a picture.
    harness.clearLog();
    harness.click("Image104");
    harness.click("Image127");
    EXPECT_TRUE(harness.words().empty()) << "the slots have no handlers";
    EXPECT_TRUE(harness.picturesAsked().empty());
}

} // namespace
} // namespace zarnavel::testing
