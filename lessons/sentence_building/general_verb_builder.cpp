/*
 * Fills a sentence-building board with words and items for everyday verbs and passes them to its
 * base class, SentenceBuilder. An item's numbers are word numbers counted from 1, in the order of
 * the answer. The items hold no sound path: sentenceRecording() makes it from the item's number.
 * So both tables depend on their order: moving a word changes the sentences that use it, and
 * moving an item gives it another recording.
 */
#include "lessons/sentence_building/general_verb_builder.h"

#include "lessons/charts/tile_board.h"

#include <array>

namespace zarnavel {

namespace {

// Word k is Label(k + 7). The rows on the screen do not follow the indexes.
constexpr std::array<BuilderWord, 43> kWords{{
    {1, "Label8", 48, 320, 81, kLightYellow, "I", "I", true},
    {2, "Label9", 144, 320, 81, kLightYellow, "you", "You", true},
    {3, "Label10", 240, 320, 89, kLightYellow, "Lisa", "Lisa", true},
    {4, "Label11", 344, 320, 129, kLightYellow, "Daniel", "Daniel", true},
    {5, "Label12", 488, 320, 105, kLightYellow, "Mail", "Mail", true},
    {6, "Label13", 608, 320, 113, kLightYellow, "Hana", "Hana", true},
    {7, "Label14", 736, 320, 81, kLightYellow, "Bob", "Bob", true},
    {8, "Label15", 48, 384, 97, kLightYellow, "they", "They", true},
    {9, "Label16", 160, 384, 81, kLightYellow, "she", "She", true},
    {10, "Label17", 256, 384, 81, kLightCyan, "do", "Do", true},
    {11, "Label18", 352, 384, 113, kLightCyan, "does", "Does", true},
    {12, "Label19", 480, 384, 113, kLightCyan, "don't", "Don't", true},
    {13, "Label20", 608, 384, 169, kLightCyan, "doesn't", "Doesn't", true},
    {14, "Label21", 48, 576, 81, kLightOrange, "and", "And", true},
    {15, "Label22", 144, 576, 73, kLightOrange, "a", "A", true},
    {16, "Label23", 232, 576, 73, kLightOrange, "to", "To", true},
    {17, "Label24", 320, 576, 65, kLightOrange, "on", "On", true},
    {18, "Label25", 400, 576, 65, kLightOrange, "at", "At", true},
    {19, "Label26", 48, 448, 105, kLightPink, "play", "Play", true},
    {20, "Label27", 168, 448, 121, kLightPink, "plays", "Plays", true},
    {21, "Label28", 304, 448, 81, kLightPink, "like", "Like", true},
    {22, "Label29", 400, 448, 113, kLightPink, "likes", "Likes", true},
    {23, "Label30", 528, 448, 113, kLightPink, "have", "Have", true},
    {24, "Label31", 656, 448, 97, kLightPink, "has", "Has", true},
    {25, "Label32", 768, 448, 97, kLightPink, "go", "Go", true},
    {26, "Label33", 880, 448, 121, kLightPink, "goes", "Goes", true},
    {27, "Label34", 48, 512, 145, kLightPink, "speak", "Speak", true},
    {28, "Label35", 208, 512, 153, kLightPink, "speaks", "Speaks", true},
    {29, "Label36", 376, 512, 121, kLightPink, "listen", "Listen", true},
    {30, "Label37", 512, 512, 145, kLightPink, "listens", "Listens", true},
    {31, "Label38", 520, 576, 185, kLightGreen, "baseball", "Baseball", true},
    {32, "Label39", 720, 576, 169, kLightGreen, "cooking", "Cooking", true},
    {33, "Label40", 904, 576, 81, kLightGreen, "cat", "Cat", true},
    {34, "Label41", 48, 640, 97, kLightGreen, "cats", "Cats", true},
    {35, "Label42", 160, 640, 129, kLightGreen, "piano", "Piano", true},
    {36, "Label43", 304, 640, 145, kLightGreen, "music", "Music", true},
    {37, "Label44", 464, 640, 145, kLightGreen, "school", "School", true},
    {38, "Label45", 624, 640, 145, kLightGreen, "English", "English", true},
    {39, "Label46", 48, 704, 217, kLightGreen, "Saturdays", "Saturdays", true},
    {40, "Label47", 280, 704, 201, kLightGreen, "Sundays", "Sundays", true},
    {41, "Label48", 784, 640, 121, kLightGreen, "after", "After", true},
    {42, "Label49", 864, 704, 57, kSalmon, "?", "?", false},
    {43, "Label50", 936, 704, 57, kSalmon, ".", ".", false},
}};

// {11, 3, 29, 16, 36, 42} reads "Does Lisa listen to music?" and {3, 30, 16, 36, 43} "Lisa listens
// to music.": the two verb forms are separate words, and a sentence with does or doesn't takes the
// plain one. Questions start with word 10 or 11 and end in 42; the others end in 43. Rows give
// only prompt and words, so the mark and the recording keep their defaults.
constexpr std::array<BuilderItem, 28> kItems{{
    {"わたしは、ほうかご　やきゅうをします。", {1, 19, 31, 41, 37, 43}},
    {"わたしは、りょうりがすきです。", {1, 21, 32, 43}},
    {"わたしは、ねこがすきです。", {1, 21, 34, 43}},
    {"わたしは、ピアノをもっています。", {1, 23, 15, 35, 43}},
    {"わたしは、どようびに　がっこうへいきます。", {1, 25, 16, 37, 17, 39, 43}},
    {"あなたは、ほうかご　やきゅうをしますか。", {10, 2, 19, 31, 41, 37, 42}},
    {"あなたは、りょうりがすきですか。", {10, 2, 21, 32, 42}},
    {"あなたは、ピアノをもっていますか。", {10, 2, 23, 15, 35, 42}},
    {"かのじょは、がっこうで　えいごをはなします。", {9, 28, 38, 18, 37, 43}},
    {"わたしは、ほうかご　やきゅうをしません。", {1, 12, 19, 31, 41, 37, 43}},
    {"わたしは、ねこがすきではありません。", {1, 12, 21, 34, 43}},
    {"わたしは、どようびに　がっこうへいきません。", {1, 12, 25, 16, 37, 17, 39, 43}},
    {"リサは、おんがくをききます。", {3, 30, 16, 36, 43}},
    {"リサは、おんがくをききますか。", {11, 3, 29, 16, 36, 42}},
    {"ダニエルは、ほうかご　やきゅうをします。", {4, 20, 31, 41, 37, 43}},
    {"メールは、りょうりがすきです。", {5, 22, 32, 43}},
    {"かれらは、ねこがすきです。", {8, 21, 34, 43}},
    {"はなは、ピアノをもっています。", {6, 24, 15, 35, 43}},
    {"ボブは、にちようびに　がっこうへいきます。", {7, 26, 16, 37, 17, 40, 43}},
    {"ダニエルは、やきゅうをしますか。", {11, 4, 19, 31, 42}},
    {"かれらは、ねこがすきですか。", {10, 8, 21, 34, 42}},
    {"はなは、ピアノをもっていますか。", {11, 6, 23, 15, 35, 42}},
    {"かのじょは、やきゅうがすきではありません。", {9, 13, 21, 31, 43}},
    {"ボブとダニエルは、がっこうへいきます。", {7, 14, 4, 25, 16, 37, 43}},
    {"ボブとダニエルは、がっこうへいきますか。", {10, 7, 14, 4, 25, 16, 37, 42}},
    {"ボブは、にちようびに　がっこうへいきますか。", {11, 7, 25, 16, 37, 17, 40, 42}},
    {"わたしは、えいごをはなします。", {1, 27, 38, 43}},
    {"あなたは、えいごをはなしますか。", {10, 2, 27, 38, 42}},
}};

BuilderLayout layout() {
    BuilderLayout l{.picture = {40, 8, 225, 225},
                    .prompt = {272, 176, 705, 41},
                    .score = {240, 72, 489, 233},
                    .eraser = {840, 312, 73, 73},
                    .slotPoints = 26.25};
    // These are Label2 to Label7, 128 pixels apart and 129 wide: slot 1 starts at 16 and slot 6 at
    // 656, so it meets slot 7 at 784.
    for (int k = 1; k <= 6; ++k)
        l.slots.push_back({"Label" + std::to_string(k + 1), {16 + 128 * (k - 1), 240, 129, 49}});
    // The last slot has room for a punctuation mark only.
    l.slots.push_back({"Label51", {784, 240, 161, 49}});
    // Label8 to Label50 belong to the words, so the slots after Label7 go on at Label51 and
    // Label52. This one is 57 wide, like the labels of "?" and ".", so an item of eight entries
    // has to end in punctuation.
    l.slots.push_back({"Label52", {944, 240, 57, 49}});
    return l;
}

} // namespace

// The span looks into kWords itself, which lasts as long as the program.
std::span<const BuilderWord> GeneralVerbBuilder::words() {
    return kWords;
}
std::span<const BuilderItem> GeneralVerbBuilder::items() {
    return kItems;
}
// It needs nothing but the number, so the constructor can hand it to the base as a plain function
// while the board is still being built.
std::string GeneralVerbBuilder::sentenceRecording(int item) {
    return numberedFile("\\ippankaku\\b", item, ".wav");
}

// Punctuation is words 42 and 43, "?" before ".", the reverse of the be-verb board's pair. marks
// is left at its default, since no item here gives a PromptMark.
GeneralVerbBuilder::GeneralVerbBuilder()
    : SentenceBuilder({.id = "いっぱんかく",
                       .parent = "いっぱんどうし",
                       .folder = "\\ippankaku\\",
                       .soundFolder = "\\ippankaku\\",
                       .words = kWords,
                       .items = kItems,
                       .punctuation = {42, 43},
                       .modelSentence = sentenceRecording,
                       .layout = layout()}) {}

} // namespace zarnavel
