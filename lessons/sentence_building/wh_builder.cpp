/*
 * Supplies the words, questions and screen plan with which SentenceBuilder plays the wh-question
 * game; no step of the game itself is coded here. An answer is a list of word numbers, and word n
 * stands at n - 1 in kWords, so {1, 18, 8, 49} reads what, is, this and the question mark. The
 * constructor hands both tables and the layout to the base class, while the static accessors give
 * the same tables to callers that have no builder. Renumbering a word therefore means changing
 * every answer that uses it and the punctuation setting as well.
 */
#include "lessons/sentence_building/wh_builder.h"

#include <array>

namespace zarnavel {

namespace {

// Label8 to Label50 carry words 1 to 43; the rest have names of their own (Label64 and Label65 are
// words here, not marks).
constexpr std::array<BuilderWord, 49> kWords{{
    {1, "Label8", 48, 320, 105, kLightBlue, "what", "What", true},
    {2, "Label9", 168, 320, 129, kLightBlue, "where", "Where", true},
    {3, "Label10", 312, 320, 105, kLightBlue, "when", "When", true},
    {4, "Label11", 432, 320, 89, kLightBlue, "who", "Who", true},
    {5, "Label12", 536, 320, 129, kLightBlue, "whose", "Whose", true},
    {6, "Label13", 680, 320, 113, kLightBlue, "which", "Which", true},
    {7, "Label14", 808, 320, 81, kLightBlue, "how", "How", true},
    {8, "Label15", 48, 384, 81, kLightYellow, "this", "This", true},
    {9, "Label16", 144, 384, 89, kLightYellow, "that", "That", true},
    {10, "Label17", 248, 384, 49, kLightYellow, "it", "It", true},
    {11, "Label18", 312, 384, 97, kLightYellow, "Bob", "Bob", true},
    {12, "Label19", 424, 384, 113, kLightYellow, "Hana", "Hana", true},
    {13, "Label20", 552, 384, 89, kLightYellow, "Mail", "Mail", true},
    {14, "Label21", 656, 384, 89, kLightYellow, "Lisa", "Lisa", true},
    {15, "Label22", 760, 384, 73, kLightYellow, "you", "You", true},
    {16, "Label23", 848, 384, 57, kLightYellow, "he", "He", true},
    {17, "Label24", 920, 384, 73, kLightYellow, "she", "She", true},
    {18, "Label25", 48, 448, 49, kLightCyan, "is", "Is", true},
    {19, "Label26", 112, 448, 73, kLightCyan, "are", "Are", true},
    {20, "Label27", 200, 448, 57, kLightCyan, "do", "Do", true},
    {21, "Label28", 272, 448, 105, kLightCyan, "does", "Does", true},
    {22, "Label29", 408, 448, 41, kLightPink, "a", "A", true},
    {23, "Label30", 464, 448, 57, kLightPink, "an", "An", true},
    {24, "Label31", 536, 448, 105, kLightPink, "your", "Your", true},
    {25, "Label32", 656, 448, 57, kLightPink, "to", "To", true},
    {26, "Label33", 48, 512, 97, kLightOrange, "time", "Time", true},
    {27, "Label34", 160, 512, 105, kLightOrange, "color", "Color", true},
    {28, "Label35", 280, 512, 113, kLightOrange, "many", "Many", true},
    {29, "Label36", 408, 512, 121, kLightOrange, "much", "Much", true},
    {30, "Label37", 48, 576, 97, kLightCyan, "play", "Play", true},
    {31, "Label38", 160, 576, 121, kLightCyan, "plays", "Plays", true},
    {32, "Label39", 296, 576, 129, kLightCyan, "study", "Study", true},
    {33, "Label40", 440, 576, 73, kLightCyan, "go", "Go", true},
    {34, "Label41", 528, 576, 105, kLightCyan, "have", "Have", true},
    {35, "Label42", 648, 576, 89, kLightCyan, "like", "Like", true},
    {36, "Label43", 752, 576, 113, kLightCyan, "swim", "Swim", true},
    {37, "Label44", 880, 576, 113, kLightCyan, "cook", "Cook", true},
    {38, "Label45", 48, 640, 121, kLightGreen, "apple", "Apple", true},
    {39, "Label46", 184, 640, 177, kLightGreen, "birthday", "Birthday", true},
    {40, "Label47", 376, 640, 81, kLightGreen, "bag", "Bag", true},
    {41, "Label48", 472, 640, 81, kLightGreen, "car", "Car", true},
    {42, "Label49", 568, 640, 89, kLightGreen, "pen", "Pen", true},
    {43, "Label50", 672, 640, 81, kLightGreen, "dog", "Dog", true},
    {44, "Label52", 768, 640, 145, kLightGreen, "school", "School", true},
    {45, "Label53", 48, 704, 105, kLightGreen, "book", "Book", true},
    {46, "Label64", 168, 704, 97, kLightGreen, "balls", "Balls", true},
    {47, "Label65", 280, 704, 161, kLightGreen, "candies", "Candies", true},
    {48, "Label67", 456, 704, 177, kLightGreen, "baseball", "Baseball", true},
    {49, "Label68", 936, 704, 57, kSalmon, "?", "?", false},
}};

// The model sentences are the wh lessons' recordings of the same questions.
constexpr std::array<BuilderItem, 28> kItems{{
    {"これは、なんですか。", {1, 18, 8, 49}, PromptMark::None, "\\wh-1\\1.wav"},
    {"あれは、なんですか。", {1, 18, 9, 49}, PromptMark::None, "\\wh-1\\2.wav"},
    {"なんじですか。", {1, 26, 18, 10, 49}, PromptMark::None, "\\wh-1\\6.wav"},
    {"これは、なにいろですか。", {1, 27, 18, 8, 49}, PromptMark::None, "\\wh-1\\5.wav"},
    {"あなたは、なにをしますか。", {1, 20, 15, 30, 49}, PromptMark::None, "\\wh-1\\7.wav"},
    {"あなたは、なにをもっていますか。", {1, 20, 15, 34, 49}, PromptMark::None, "\\wh-1\\8.wav"},
    {"ボブは、なにをしますか。", {1, 21, 11, 30, 49}, PromptMark::None, "\\wh-1\\10.wav"},
    {"はなは、なにをべんきょうしますか。", {1, 21, 12, 32, 49}, PromptMark::None, "\\wh-1\\12.wav"},
    {"メールは、どこですか。", {2, 18, 13, 49}, PromptMark::None, "\\wh-1\\14.wav"},
    {"りんごは、どこですか。", {2, 18, 23, 38, 49}, PromptMark::None, "\\wh-1\\16.wav"},
    {"リサは、どこにいきますか。", {2, 21, 14, 33, 49}, PromptMark::None, "\\wh-1\\21.wav"},
    {"あなたのたんじょうびは、いつですか。", {3, 18, 24, 39, 49}, PromptMark::None, "\\wh-1\\22.wav"},
    {"あなたは、いつおよぎますか。", {3, 20, 15, 36, 49}, PromptMark::None, "\\wh-1\\24.wav"},
    {"メールは、いつりょうりをしますか。", {3, 21, 13, 37, 49}, PromptMark::None, "\\wh-1\\26.wav"},
    {"かのじょは、だれですか。", {4, 18, 17, 49}, PromptMark::None, "\\wh-2\\3.wav"},
    {"かれは、だれですか。", {4, 18, 16, 49}, PromptMark::None, "\\wh-2\\2.wav"},
    {"あなたは、だれですか。", {4, 19, 15, 49}, PromptMark::None, "\\wh-2\\1.wav"},
    {"だれが、やきゅうをしますか。", {4, 31, 48, 49}, PromptMark::None, "\\wh-2\\6.wav"},
    {"これは、だれのかばんですか。", {5, 40, 18, 8, 49}, PromptMark::None, "\\wh-2\\9.wav"},
    {"あれは、だれのくるまですか。", {5, 41, 18, 9, 49}, PromptMark::None, "\\wh-2\\10.wav"},
    {"これは、だれのペンですか。", {5, 42, 18, 8, 49}, PromptMark::None, "\\wh-2\\13.wav"},
    {"いぬは、どっちですか。", {6, 18, 22, 43, 49}, PromptMark::None, "\\wh-2\\14.wav"},
    {"あなたのペンは、どっちですか。", {6, 18, 24, 42, 49}, PromptMark::None, "\\wh-2\\16.wav"},
    {"あなたは、どっちがすきですか。", {6, 20, 15, 35, 49}, PromptMark::None, "\\wh-2\\17.wav"},
    {"あなたは、どのようにがっこうへいきますか。",
     {7, 20, 15, 33, 25, 44, 49},
     PromptMark::None,
     "\\wh-2\\21.wav"},
    {"キャンディーは、いくつですか。", {7, 28, 47, 49}, PromptMark::None, "\\wh-2\\24.wav"},
    {"リサは、いくつのボールをもっていますか。",
     {7, 28, 46, 21, 14, 34, 49},
     PromptMark::None,
     "\\wh-2\\25.wav"},
    {"このほんは、いくらですか。", {7, 29, 18, 8, 45, 49}, PromptMark::None, "\\wh-2\\26.wav"},
}};

// Rectangles are left, top, width and height. The fields are named in the order in which
// BuilderLayout declares them, as designated initializers require, and those left out, such as the
// slot and word sizes that the speller sets, keep their defaults. The picture ends at 40 + 225 =
// 265, just left of the prompt at 272, and at 8 + 225 = 233, just above the slots at 240.
BuilderLayout layout() {
    BuilderLayout l{.picture = {40, 8, 225, 225},
                    .prompt = {272, 176, 705, 41},
                    .score = {272, 80, 489, 233},
                    .eraser = {920, 296, 73, 73}};
    // The order of the pushes is the order of the slots, so slot k is Label k + 1. With a step of
    // 144 and a width of 145, neighbours share one pixel column: slot 1 covers 40 to 184 and slot
    // 2 starts at 184. Slot 6 starts at 40 + 144 * 5 = 760.
    for (int k = 1; k <= 6; ++k)
        l.slots.push_back({"Label" + std::to_string(k + 1), {40 + 144 * (k - 1), 240, 145, 49}});
    // Slot 7 keeps the step, 40 + 144 * 6 = 904, but leaves the name series because Label8 is
    // already a word. It can be narrow: the longest answers have seven entries, and their seventh
    // is the question mark. Its right edge, 904 + 89 = 993, lines up with the eraser's.
    l.slots.push_back({"Label51", {904, 240, 89, 49}});
    return l;
}

} // namespace

// The span views a constant table with static storage, so it stays valid without a builder. Words
// that differ only in form have numbers of their own: play is 30 and plays is 31, so "What does
// Bob play?" needs 30 after does, while "Who plays baseball?" needs 31.
std::span<const BuilderWord> WhQuestionBuilder::words() {
    return kWords;
}
// Item n stands at n - 1, and its prompt picture is chosen by that number, so a row put in the
// middle would shift the pictures of the rows after it. The recordings do not follow the order:
// each row names its own, as item 3 names \wh-1\6.wav.
std::span<const BuilderItem> WhQuestionBuilder::items() {
    return kItems;
}

// The layout comes from a free function because it is needed before the base class exists, when no
// member function may be called yet. The number in punctuation is the one that ends every answer:
// item 27 runs 7, 28, 46, 21, 14, 34, 49, which fills all seven slots with "How many balls does
// Lisa have?". No wrong-answer pause is given, so the base class's default holds here, unlike in
// the speller.
WhQuestionBuilder::WhQuestionBuilder()
    : SentenceBuilder({.id = "なにどこかく",
                       .parent = "なにどこ",
                       .folder = "\\whkaku\\",
                       .soundFolder = "\\whkaku\\",
                       .words = kWords,
                       .items = kItems,
                       .punctuation = {49},
                       .layout = layout()}) {}

} // namespace zarnavel
