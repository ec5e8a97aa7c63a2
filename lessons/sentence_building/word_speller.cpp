/*
 * Turns the sentence builder into a spelling game by giving it letters for words and alphabet
 * words for sentences. An item's answer lists key numbers, which are places in the alphabet, and
 * closes with the end key, 27, unless its letters already fill the nine slots. The base class
 * compares these numbers rather than the texts shown, so the display can differ from the key, as
 * with the capital of Japan. Tables, layout and the speller's special settings all reach the base
 * class through the constructor.
 */
#include "lessons/sentence_building/word_speller.h"

#include "lessons/charts/tile_board.h"

#include <array>

namespace zarnavel {

namespace {

// Key k is kKeys[k - 1], a letter by its place in the alphabet; the control names do not follow it ("z" is
// Label21). The end key shows nothing in its slot.
constexpr std::array<BuilderWord, 27> kKeys{{
    {1, "Label8", 56, 408, 81, kLightYellow, "a", {}, true},
    {2, "Label9", 160, 408, 81, kLightYellow, "b", {}, true},
    {3, "Label10", 264, 408, 81, kLightYellow, "c", {}, true},
    {4, "Label11", 368, 408, 81, kLightYellow, "d", {}, true},
    {5, "Label12", 472, 408, 81, kLightYellow, "e", {}, true},
    {6, "Label13", 576, 408, 81, kLightYellow, "f", {}, true},
    {7, "Label14", 680, 408, 81, kLightYellow, "g", {}, true},
    {8, "Label15", 784, 408, 81, kLightYellow, "h", {}, true},
    {9, "Label16", 888, 408, 81, kLightYellow, "i", {}, true},
    {10, "Label17", 56, 520, 81, kLightGreen, "j", {}, true},
    {11, "Label18", 160, 520, 81, kLightGreen, "k", {}, true},
    {12, "Label19", 264, 520, 81, kLightGreen, "l", {}, true},
    {13, "Label20", 368, 520, 81, kLightGreen, "m", {}, true},
    {14, "Label26", 472, 520, 81, kLightGreen, "n", {}, true},
    {15, "Label27", 576, 520, 81, kLightGreen, "o", {}, true},
    {16, "Label28", 680, 520, 81, kLightGreen, "p", {}, true},
    {17, "Label29", 784, 520, 81, kLightGreen, "q", {}, true},
    {18, "Label30", 888, 520, 81, kLightGreen, "r", {}, true},
    {19, "Label31", 56, 632, 81, kLightCyan, "s", {}, true},
    {20, "Label32", 160, 632, 81, kLightCyan, "t", {}, true},
    {21, "Label33", 264, 632, 81, kLightCyan, "u", {}, true},
    {22, "Label34", 368, 632, 81, kLightCyan, "v", {}, true},
    {23, "Label35", 472, 632, 81, kLightCyan, "w", {}, true},
    {24, "Label36", 576, 632, 81, kLightCyan, "x", {}, true},
    {25, "Label37", 680, 632, 81, kLightCyan, "y", {}, true},
    {26, "Label21", 784, 632, 81, kLightCyan, "z", {}, true},
    {27, "Label50", 888, 632, 81, kSalmon, "", {}, false, "←"},
}};

// Item n is the alphabet word of the n-th letter; xylophone fills the nine slots without the end key.
// These prompts are the speller's own: item 3 is くるま here.
constexpr std::array<BuilderItem, 26> kItems{{
    {"りんご", {1, 16, 16, 12, 5, 27}},               // apple
    {"おとこのこ", {2, 15, 25, 27}},                  // boy
    {"くるま", {3, 1, 18, 27}},                       // car
    {"つくえ", {4, 5, 19, 11, 27}},                   // desk
    {"たまご", {5, 7, 7, 27}},                        // egg
    {"さかな", {6, 9, 19, 8, 27}},                    // fish
    {"おんなのこ", {7, 9, 18, 12, 27}},               // girl
    {"いえ", {8, 15, 21, 19, 5, 27}},                 // house
    {"インク", {9, 14, 11, 27}},                      // ink
    {"にっぽん", {10, 1, 16, 1, 14, 27}},             // Japan
    {"だいどころ", {11, 9, 20, 3, 8, 5, 14, 27}},     // kitchen
    {"レモン", {12, 5, 13, 15, 14, 27}},              // lemon
    {"ぎゅうにゅう", {13, 9, 12, 11, 27}},            // milk
    {"ノート", {14, 15, 20, 5, 2, 15, 15, 11, 27}},   // notebook
    {"たこ", {15, 3, 20, 15, 16, 21, 19, 27}},        // octopus
    {"ピアノ", {16, 9, 1, 14, 15, 27}},               // piano
    {"しつもん", {17, 21, 5, 19, 20, 9, 15, 14, 27}}, // question
    {"ばら", {18, 15, 19, 5, 27}},                    // rose
    {"たいよう", {19, 21, 14, 27}},                   // sun
    {"とら", {20, 9, 7, 5, 18, 27}},                  // tiger
    {"かさ", {21, 13, 2, 18, 5, 12, 12, 1, 27}},      // umbrella
    {"バイオリン", {22, 9, 15, 12, 9, 14, 27}},       // violin
    {"うでどけい", {23, 1, 20, 3, 8, 27}},            // watch
    {"もっきん", {24, 25, 12, 15, 16, 8, 15, 14, 5}}, // xylophone
    {"ヨット", {25, 1, 3, 8, 20, 27}},                // yacht
    {"しまうま", {26, 5, 2, 18, 1, 27}},              // zebra
}};

// A key's width of 81 in kKeys and the wordHeight of 81 here make the keys square, so a change to
// one needs the other. The larger slot type, 60 points against 48 on the keys, fits the slots' 97
// pixels.
BuilderLayout layout() {
    BuilderLayout l{.picture = {40, 8, 257, 257},
                    .prompt = {320, 200, 545, 41},
                    .score = {320, 104, 489, 233},
                    .eraser = {896, 288, 73, 73},
                    .slotPoints = 60,
                    .wordHeight = 81,
                    .wordPoints = 48};
    // Position decides the slot: the k-th name is slot k, which makes Label22 the ninth. The names
    // follow no formula, since Label8 to Label21 are keys. The loop below counts to nine by
    // itself, so a shorter list would be read past its end.
    const char* names[] = {"Label2", "Label3",  "Label4",  "Label5", "Label6",
                           "Label7", "Label51", "Label52", "Label22"};
    // Slots step by 96 and are 97 wide, so neighbours share one pixel column; the ninth runs from
    // 784 to 881.
    for (int k = 1; k <= 9; ++k)
        l.slots.push_back({names[k - 1], {16 + 96 * (k - 1), 280, 97, 97}});
    return l;
}

} // namespace

// Key k is at k - 1, whatever its control is called: z is key 26 and sits at index 25.
std::span<const BuilderWord> WordSpeller::keys() {
    return kKeys;
}
// Item n is at n - 1, and the same n picks its picture and its recording, so the rows must stay in
// alphabet order.
std::span<const BuilderItem> WordSpeller::items() {
    return kItems;
}

// The items carry no recordings of their own, so modelSentence makes the path from the item
// number: item 26 gives \abcmono\26.wav. With capitals off, the first slot keeps the small letter,
// which the keys need because their capital form is empty. The one exception is in firstSlotTexts,
// where item 10 and key 10 show J; the key placed still counts as 10, so 10, 1, 16, 1, 14, 27 is
// right.
WordSpeller::WordSpeller()
    : SentenceBuilder({.id = "かく",
                       .parent = "word2",
                       .folder = "\\abcmono\\",
                       .soundFolder = "\\abc\\",
                       .words = kKeys,
                       .items = kItems,
                       .punctuation = {kEndKey},
                       .wrongPause = 2000,
                       .modelSentence = [](int item) { return numberedFile("\\abcmono\\", item, ".wav"); },
                       .capitals = false,
                       .firstSlotTexts = {{10, 10, "J"}},
                       .layout = layout()}) {}

} // namespace zarnavel
