// Where いっぱんかく and なにどこかく differ from ビーかく: their slots, their marks, their words and their
// model sentences.
#include "lessons/sentence_building/tests/builder_fixture.h"

namespace zarnavel::testing {
namespace {

// Checks the layout, then when an answer is judged: at the closing mark, word 43, or at the eighth
// slot if no mark has come.
TEST_F(BuilderTest, TheGeneralVerbBuilderHasEightSlotsAndNoMarks) {
    enter("いっぱんかく");
    EXPECT_EQ(h.runtime().front()->window()->findControl("Label64"), nullptr);
    EXPECT_EQ(h.runtime().front()->window()->findControl("Label65"), nullptr);
    // The slots share a border line: 784 + 161 = 945, one pixel past the left edge of Label52 at
    // 944.
    EXPECT_EQ(h.rect("Label51"), (Rect{784, 240, 161, 49}));
    EXPECT_EQ(h.rect("Label52"), (Rect{944, 240, 57, 49}));
    EXPECT_EQ(h.control("Label52").font().points, 26.25);
    EXPECT_EQ(h.rect("Image2"), (Rect{40, 8, 225, 225}));
    EXPECT_EQ(h.rect("Label66"), (Rect{240, 72, 489, 233}));

    start(12);
    EXPECT_EQ(h.caption("Label1"), "わたしは、どようびに　がっこうへいきません。");
    EXPECT_EQ(h.picture("Image2"), "\\ippankaku\\12.jpg");
    h.clearLog();
    place({1, 12, 25, 16, 37, 17, 39});
    EXPECT_FALSE(pausing());
    place({43});
    EXPECT_EQ(slots(), (Strings{"I", "don't", "go", "to", "school", "on", "Saturdays", "."}));
    // Seven words and yes.wav make eight: the closing mark adds no sound of its own.
    EXPECT_EQ(heard().size(), 8u);
    EXPECT_EQ(heard()[6].file, "\\ippankaku\\39.wav");
    EXPECT_EQ(heard().back().file, "\\ongen\\yes.wav");
    h.advance(1000);
    EXPECT_EQ(heard().back(), (Heard{"\\ippankaku\\b12.wav", 1000})) << "the item's own recording";

    h.advance(4000);
    start(3);
    place({1, 21, 34});
    EXPECT_FALSE(pausing()) << "a four-word target waits for its mark";
    place({43});
    EXPECT_EQ(stars(), std::vector<int>{1});

    start(3);
    // The same word may be placed again and again. Seven words without a mark leave one slot free,
    // so nothing is judged yet.
    place({1, 21, 34, 34, 34, 34, 34});
    EXPECT_FALSE(pausing());
    place({33});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "eight words without a mark are judged wrong at slot 8";
    EXPECT_EQ(slots()[7], "cat") << "word 33 is placed, though no target has it";

    start(11);
    // Words go into the slots in the order clicked, whatever the target says, and no judgement
    // comes before the mark or the last slot.
    place({10, 2, 12});
    EXPECT_EQ(slots()[0], "Do");
    EXPECT_EQ(slots()[1], "you");
    EXPECT_EQ(slots()[2], "don't");
}

// The same rules with seven slots and word 49 as the mark. Label64 and Label65 are ordinary words
// here, while いっぱんかく has no such controls.
TEST_F(BuilderTest, TheWhQuestionBuilderClosesWithTheQuestionMarkAndItsMarksNamesAreWords) {
    enter("なにどこかく");
    EXPECT_EQ(h.caption("Label64"), "balls");
    EXPECT_EQ(h.caption("Label65"), "candies");
    EXPECT_TRUE(h.visible("Label64"));
    EXPECT_EQ(h.rect("Label51"), (Rect{904, 240, 89, 49}));
    EXPECT_EQ(h.rect("Image15"), (Rect{920, 296, 73, 73}));
    EXPECT_EQ(h.rect("Label66"), (Rect{272, 80, 489, 233}));

    start(27);
    h.clearLog();
    place({7, 28, 46, 21, 14, 34});
    // Index 2 is the third word placed, because the log was cleared after the start.
    EXPECT_EQ(heard()[2].file, "\\whkaku\\46.wav") << "Label64 is the word balls";
    EXPECT_FALSE(pausing());
    place({49});
    EXPECT_EQ(slots(), (Strings{"How", "many", "balls", "does", "Lisa", "have", "?"}));
    h.advance(1000);
    EXPECT_EQ(heard().back(), (Heard{"\\wh-2\\25.wav", 1000}));

    h.advance(4000);
    start(1);
    // The mark ends the answer wherever it stands, so a target cut short is judged wrong at once,
    // with slots still free.
    place({1, 18, 49});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "closed too early";
    start(1);
    place({1, 18, 9, 49});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "that for this";
    start(25);
    place({7, 20, 15, 33, 25, 44});
    EXPECT_FALSE(pausing());
    place({45});
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "a seventh word that is not the mark is judged at once";
    EXPECT_EQ(slots()[6], "book");
    start(1);
    h.clearLog();
    // A mark on its own is a complete, wrong answer. Only no.wav is heard, at the very moment of
    // the click.
    place({49});
    EXPECT_EQ(slots()[0], "?");
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\no.wav", h.now()}}));
}

} // namespace
} // namespace zarnavel::testing
