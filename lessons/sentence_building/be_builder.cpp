/*
 * Supplies the words, sentences and screen places of one sentence-building board and hands them to
 * its base class, SentenceBuilder, with no game logic of its own. The tables are linked by number:
 * an item lists its answer, in order, as word numbers counted from 1, so {1, 10, 12, 26, 44}
 * spells "This is a pen." The tables are fixed at compile time, while the layout is built anew for
 * each board. Reordering the words therefore means renumbering the items and the constructor's
 * punctuation as well.
 */
#include "lessons/sentence_building/be_builder.h"

#include <array>

namespace zarnavel {

namespace {

// Word w is kWords[w - 1]: Label8 to Label27 carry words 1 to 20, Label28 "and" (46), Label29 to
// Label51 words 21 to 43, Label52 "." and Label53 "?".
constexpr std::array<BuilderWord, 46> kWords{{
    {1, "Label8", 48, 320, 81, kLightYellow, "this", "This", true},
    {2, "Label9", 144, 320, 81, kLightYellow, "that", "That", true},
    {3, "Label10", 240, 320, 81, kLightYellow, "it", "It", true},
    {4, "Label11", 336, 320, 97, kLightYellow, "they", "They", true},
    {5, "Label12", 448, 320, 57, kLightYellow, "I", "I", true},
    {6, "Label13", 520, 320, 81, kLightYellow, "you", "You", true},
    {7, "Label14", 616, 320, 81, kLightYellow, "he", "He", true},
    {8, "Label15", 712, 320, 81, kLightYellow, "she", "She", true},
    {9, "Label16", 48, 384, 81, kLightCyan, "am", "Am", true},
    {10, "Label17", 144, 384, 81, kLightCyan, "is", "Is", true},
    {11, "Label18", 240, 384, 81, kLightCyan, "are", "Are", true},
    {12, "Label19", 48, 448, 81, kLightOrange, "a", "A", true},
    {13, "Label20", 144, 448, 81, kLightOrange, "an", "An", true},
    {14, "Label21", 240, 448, 81, kLightOrange, "my", "My", true},
    {15, "Label22", 336, 448, 97, kLightOrange, "your", "Your", true},
    {16, "Label23", 448, 448, 81, kLightOrange, "two", "Two", true},
    {17, "Label24", 544, 448, 113, kLightOrange, "many", "Many", true},
    {18, "Label25", 672, 448, 145, kLightOrange, "Hana's", "Hana's", true},
    {19, "Label26", 832, 448, 105, kLightOrange, "from", "From", true},
    {20, "Label27", 488, 384, 81, kLightPink, "not", "Not", true},
    {21, "Label29", 48, 512, 121, kLightBlue, "Hana", "Hana", true},
    {22, "Label30", 184, 512, 121, kLightBlue, "Bob", "Bob", true},
    {23, "Label31", 320, 512, 121, kLightBlue, "Lisa", "Lisa", true},
    {24, "Label32", 456, 512, 121, kLightBlue, "Mail", "Mail", true},
    {25, "Label33", 592, 512, 121, kLightBlue, "Daniel", "Daniel", true},
    {26, "Label34", 48, 576, 81, kLightGreen, "pen", "Pen", true},
    {27, "Label35", 144, 576, 121, kLightGreen, "apple", "Apple", true},
    {28, "Label36", 280, 576, 81, kLightGreen, "dog", "Dog", true},
    {29, "Label37", 376, 576, 121, kLightGreen, "rabbit", "Rabbit", true},
    {30, "Label38", 512, 576, 193, kLightGreen, "notebook", "Notebook", true},
    {31, "Label39", 720, 576, 145, kLightGreen, "orange", "Orange", true},
    {32, "Label40", 880, 576, 81, kLightGreen, "bird", "Bird", true},
    {33, "Label41", 48, 640, 81, kLightGreen, "red", "Red", true},
    {34, "Label42", 144, 640, 81, kLightGreen, "big", "Big", true},
    {35, "Label43", 240, 640, 177, kLightGreen, "pencils", "Pencils", true},
    {36, "Label44", 432, 640, 145, kLightGreen, "rabbits", "Rabbits", true},
    {37, "Label45", 592, 640, 145, kLightGreen, "friends", "Friends", true},
    {38, "Label46", 752, 640, 161, kLightGreen, "student", "Student", true},
    {39, "Label47", 48, 704, 153, kLightGreen, "mother", "Mother", true},
    {40, "Label48", 216, 704, 121, kLightGreen, "police", "Police", true},
    {41, "Label49", 352, 704, 185, kLightGreen, "Australia", "Australia", true},
    {42, "Label50", 552, 704, 81, kLightGreen, "girl", "Girl", true},
    {43, "Label51", 648, 704, 137, kLightGreen, "singer", "Singer", true},
    {44, "Label52", 904, 704, 57, kSalmon, ".", ".", false},
    {45, "Label53", 840, 704, 57, kSalmon, "?", "?", false},
    {46, "Label28", 576, 384, 81, kLightPink, "and", "And", true},
}};

// The model sentence of each item is the lesson recording of the same sentence.
constexpr std::array<BuilderItem, 28> kItems{{
    {"これは、ペンです。", {1, 10, 12, 26, 44}, PromptMark::None, "\\be-2\\1.wav"},
    {"これは、りんごです。", {1, 10, 13, 27, 44}, PromptMark::None, "\\be-2\\4.wav"},
    {"これは、わたしのいぬではありません。", {1, 10, 20, 14, 28, 44}, PromptMark::Negative, "\\be-2\\59.wav"},
    {"これは、うさぎですか。", {10, 1, 12, 29, 45}, PromptMark::Question, "\\be-2\\30.wav"},
    {"あれは、ノートです。", {2, 10, 12, 30, 44}, PromptMark::None, "\\be-2\\8.wav"},
    {"あれは、みかんですか。", {10, 2, 13, 31, 45}, PromptMark::Question, "\\be-2\\36.wav"},
    {"あれは、あなたのとりではありません。", {2, 10, 20, 15, 32, 44}, PromptMark::Negative, "\\be-2\\65.wav"},
    {"それは、あかいです。", {3, 10, 33, 44}, PromptMark::None, "\\be-2\\20.wav"},
    {"それは、おおきいですか。", {10, 3, 34, 45}, PromptMark::Question, "\\be-2\\48.wav"},
    {"これらは、２ほんのえんぴつです。", {4, 11, 16, 35, 44}, PromptMark::None, "\\be-2\\22.wav"},
    {"これらは、たくさんのうさぎです。", {4, 11, 17, 36, 44}, PromptMark::None, "\\be-2\\24.wav"},
    {"ボブとダニエルは、ともだちです。", {22, 46, 25, 11, 37, 44}, PromptMark::None, "\\be-2\\27.wav"},
    {"あれらは、たくさんのうさぎですか。", {11, 4, 17, 36, 45}, PromptMark::Question, "\\be-2\\51.wav"},
    {"それは、あかくありません。", {3, 10, 20, 33, 44}, PromptMark::Negative, "\\be-2\\74.wav"},
    {"わたしは、はなです。", {5, 9, 21, 44}, PromptMark::None, "\\be-1\\1.wav"},
    {"わたしは、せいとです。", {5, 9, 12, 38, 44}, PromptMark::None, "\\be-1\\3.wav"},
    {"わたしは、はなのおかあさんです。", {5, 9, 18, 39, 44}, PromptMark::None, "\\be-1\\6.wav"},
    {"あなたは、リサです。", {6, 11, 23, 44}, PromptMark::None, "\\be-1\\8.wav"},
    {"あなたは、けいさつかんですか。", {11, 6, 12, 40, 45}, PromptMark::Question, "\\be-1\\36.wav"},
    {"かれは、ボブです。", {7, 10, 22, 44}, PromptMark::None, "\\be-1\\14.wav"},
    {"かれは、せいとではありません。", {7, 10, 20, 12, 38, 44}, PromptMark::Negative, "\\be-1\\69.wav"},
    {"かのじょは、メールですか。", {10, 8, 24, 45}, PromptMark::Question, "\\be-1\\44.wav"},
    {"リサは、オーストラリアしゅっしんです。", {23, 10, 19, 41, 44}, PromptMark::None, "\\be-1\\24.wav"},
    {"かれは、せいとですか。", {10, 7, 12, 38, 45}, PromptMark::Question, "\\be-1\\42.wav"},
    {"はなは、おんなのこです。", {21, 10, 12, 42, 44}, PromptMark::None, "\\be-1\\22.wav"},
    {"あなたは、かしゅですか。", {11, 6, 12, 43, 45}, PromptMark::Question, "\\be-1\\37.wav"},
    {"あなたは、かしゅではありません。", {6, 11, 20, 12, 43, 44}, PromptMark::Negative, "\\be-1\\64.wav"},
    {"かれは、ボブではありません。", {7, 10, 20, 22, 44}, PromptMark::Negative, "\\be-1\\68.wav"},
}};

// There are six slots because the longest items have six entries, the punctuation mark included:
// {1, 10, 20, 14, 28, 44}, "This is not my dog.", fills them all. A longer item would need another
// slot here.
BuilderLayout layout() {
    // Designated initialisers have to follow the order of BuilderLayout's members. slotPoints is
    // not named, so it keeps the default that BuilderLayout gives it.
    BuilderLayout l{.picture = {16, 8, 225, 225},
                    .prompt = {272, 176, 705, 41},
                    .score = {272, 72, 489, 233},
                    .eraser = {840, 312, 73, 73}};
    // Slot k is Label(k + 1), so the slots end at Label7, just before Label8 where the words
    // begin. They stand 152 pixels apart and are 153 wide, so each shares an edge with the next:
    // slot 1 starts at 48, slot 2 at 200 and slot 6 at 808.
    for (int k = 1; k <= 6; ++k)
        l.slots.push_back({"Label" + std::to_string(k + 1), {48 + 152 * (k - 1), 240, 153, 49}});
    return l;
}

} // namespace

// The span views a table of static lifetime, so it stays valid without a board. It counts from 0
// while words count from 1: word 46, "and", is words()[45], last in the table although its Label28
// lies between the labels of words 20 and 21.
std::span<const BuilderWord> BeSentenceBuilder::words() {
    return kWords;
}
// An item's mark has to agree with its answer: Negative goes with word 20, "not", and Question
// with word 45 at the end. {7, 10, 20, 12, 38, 44} is Negative and reads "He is not a student."
// Recordings do not follow the item's position, the second item has 4.wav, so each row carries its
// own path.
std::span<const BuilderItem> BeSentenceBuilder::items() {
    return kItems;
}

// The punctuation numbers name words 44 and 45, the two whose last field is false; if those words
// move in kWords, these numbers must move too. marks is set because the items carry a PromptMark.
// No modelSentence function is passed, as each item names its own recording.
BeSentenceBuilder::BeSentenceBuilder()
    : SentenceBuilder({.id = "ビーかく",
                       .parent = "ビーどうし",
                       .folder = "\\bekaku\\",
                       .soundFolder = "\\bekaku\\",
                       .words = kWords,
                       .items = kItems,
                       .punctuation = {44, 45},
                       .marks = true,
                       .layout = layout()}) {}

} // namespace zarnavel
