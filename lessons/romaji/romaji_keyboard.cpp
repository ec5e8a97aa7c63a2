/*
 * Holds the keyboard as one constant table and derives the rest from a syllable's id: its control
 * name, its picture and sound files and its drawn face. keyboardDesign() turns the table into
 * controls for the board's design, and the board uses the same id functions later to show pictures
 * and play recordings. The order of the table matters, since syllable() finds an entry by its
 * position.
 */
#include "lessons/romaji/romaji_keyboard.h"

#include "art/keys.h"

#include <array>

namespace zarnavel {
namespace {

using R = ConsonantRow;

// Places are the keys' left and top; ids run through the chart row by row, then the later forms.
// clang-format off
constexpr std::array<Syllable, 109> kSyllables{{
    {1, "a", "あ", R::Vowel, 16, 128},
    {2, "i", "い", R::Vowel, 72, 128},
    {3, "u", "う", R::Vowel, 128, 128},
    {4, "e", "え", R::Vowel, 184, 128},
    {5, "o", "お", R::Vowel, 240, 128},
    {6, "ka", "か", R::K, 16, 192},
    {7, "ki", "き", R::K, 72, 192},
    {8, "ku", "く", R::K, 128, 192},
    {9, "ke", "け", R::K, 184, 192},
    {10, "ko", "こ", R::K, 240, 192},
    {11, "sa", "さ", R::S, 16, 256},
    {12, "shi", "し", R::S, 72, 256},
    {13, "su", "す", R::S, 128, 256},
    {14, "se", "せ", R::S, 184, 256},
    {15, "so", "そ", R::S, 240, 256},
    {16, "ta", "た", R::T, 16, 320},
    {17, "chi", "ち", R::T, 72, 320},
    {18, "tsu", "つ", R::T, 128, 320},
    {19, "te", "て", R::T, 184, 320},
    {20, "to", "と", R::T, 240, 320},
    {21, "na", "な", R::N, 16, 384},
    {22, "ni", "に", R::N, 72, 384},
    {23, "nu", "ぬ", R::N, 128, 384},
    {24, "ne", "ね", R::N, 184, 384},
    {25, "no", "の", R::N, 240, 384},
    {26, "ha", "は", R::H, 16, 448},
    {27, "hi", "ひ", R::H, 72, 448},
    {28, "fu", "ふ", R::H, 128, 448},
    {29, "he", "へ", R::H, 184, 448},
    {30, "ho", "ほ", R::H, 240, 448},
    {31, "ma", "ま", R::M, 16, 512},
    {32, "mi", "み", R::M, 72, 512},
    {33, "mu", "む", R::M, 128, 512},
    {34, "me", "め", R::M, 184, 512},
    {35, "mo", "も", R::M, 240, 512},
    {36, "ya", "や", R::Y, 16, 576},
    {37, "yu", "ゆ", R::Y, 128, 576},
    {38, "yo", "よ", R::Y, 240, 576},
    {39, "ra", "ら", R::R, 16, 640},
    {40, "ri", "り", R::R, 72, 640},
    {41, "ru", "る", R::R, 128, 640},
    {42, "re", "れ", R::R, 184, 640},
    {43, "ro", "ろ", R::R, 240, 640},
    {44, "wa", "わ", R::W, 16, 704},
    {45, "wo", "を", R::W, 240, 704},
    {46, "n", "ん", R::N, 328, 704},
    {47, "kya", "きゃ", R::K, 328, 192},
    {48, "kyu", "きゅ", R::K, 384, 192},
    {49, "kyo", "きょ", R::K, 440, 192},
    {50, "sha", "しゃ", R::S, 328, 256},
    {51, "shu", "しゅ", R::S, 384, 256},
    {52, "sho", "しょ", R::S, 440, 256},
    {53, "cha", "ちゃ", R::T, 328, 320},
    {54, "chu", "ちゅ", R::T, 384, 320},
    {55, "cho", "ちょ", R::T, 440, 320},
    {56, "nya", "にゃ", R::N, 328, 384},
    {57, "nyu", "にゅ", R::N, 384, 384},
    {58, "nyo", "にょ", R::N, 440, 384},
    {59, "hya", "ひゃ", R::H, 328, 448},
    {60, "hyu", "ひゅ", R::H, 384, 448},
    {61, "hyo", "ひょ", R::H, 440, 448},
    {62, "mya", "みゃ", R::M, 328, 512},
    {63, "myu", "みゅ", R::M, 384, 512},
    {64, "myo", "みょ", R::M, 440, 512},
    {65, "rya", "りゃ", R::R, 328, 640},
    {66, "ryu", "りゅ", R::R, 384, 640},
    {67, "ryo", "りょ", R::R, 440, 640},
    {68, "ga", "が", R::K, 528, 192},
    {69, "gi", "ぎ", R::K, 584, 192},
    {70, "gu", "ぐ", R::K, 640, 192},
    {71, "ge", "げ", R::K, 696, 192},
    {72, "go", "ご", R::K, 752, 192},
    {73, "za", "ざ", R::S, 528, 256},
    {74, "ji", "じ", R::S, 584, 256},
    {75, "zu", "ず", R::S, 640, 256},
    {76, "ze", "ぜ", R::S, 696, 256},
    {77, "zo", "ぞ", R::S, 752, 256},
    {78, "da", "だ", R::T, 528, 320},
    {79, "di", "ぢ", R::T, 584, 320},
    {80, "du", "づ", R::T, 640, 320},
    {81, "de", "で", R::T, 696, 320},
    {82, "do", "ど", R::T, 752, 320},
    {83, "ba", "ば", R::H, 528, 384},
    {84, "bi", "び", R::H, 584, 384},
    {85, "bu", "ぶ", R::H, 640, 384},
    {86, "be", "べ", R::H, 696, 384},
    {87, "bo", "ぼ", R::H, 752, 384},
    {88, "ja", "じゃ", R::S, 840, 256},
    {89, "ju", "じゅ", R::S, 896, 256},
    {90, "jo", "じょ", R::S, 952, 256},
    {91, "gya", "ぎゃ", R::K, 840, 192},
    {92, "gyu", "ぎゅ", R::K, 896, 192},
    {93, "gyo", "ぎょ", R::K, 952, 192},
    {94, "pa", "ぱ", R::H, 528, 448},
    {95, "pi", "ぴ", R::H, 584, 448},
    {96, "pu", "ぷ", R::H, 640, 448},
    {97, "pe", "ぺ", R::H, 696, 448},
    {98, "po", "ぽ", R::H, 752, 448},
    {99, "fa", "ふぁ", R::H, 528, 512},
    {100, "fi", "ふぃ", R::H, 584, 512},
    {101, "fe", "ふぇ", R::H, 696, 512},
    {102, "fo", "ふぉ", R::H, 752, 512},
    {103, "bya", "びゃ", R::H, 840, 384},
    {104, "byu", "びゅ", R::H, 896, 384},
    {105, "byo", "びょ", R::H, 952, 384},
    {106, "", "", R::Blank, 384, 704},
    {107, "pya", "ぴゃ", R::H, 840, 448},
    {108, "pyu", "ぴゅ", R::H, 896, 448},
    {109, "pyo", "ぴょ", R::H, 952, 448},
}};
// clang-format on

struct RowColours {
    // coloursOf() fills these by position, so the lettering's fill comes first and its outline
    // second.
    art::Rgb fill, outline;
};

// Neighbouring rows differ, so a child sees which syllables belong together.
RowColours coloursOf(ConsonantRow row) {
    // The colours follow the row stored in the table, not the first letter of the romaji: "chi" is
    // in T, "ja" in S and "fu" in H.
    switch (row) {
    case R::Vowel:
        return {{255, 150, 30}, {215, 30, 30}}; // orange, red
    case R::K:
        return {{135, 205, 255}, {30, 100, 225}}; // light blue, blue
    case R::S:
        return {{135, 225, 110}, {25, 135, 45}}; // light green, green
    case R::T:
        return {{255, 220, 40}, {240, 125, 20}}; // yellow, orange
    // Also serves the single "n", although its key stands at the bottom, level with "wa" and "wo".
    case R::N:
        return {{70, 125, 230}, {15, 35, 120}}; // mid-blue, dark blue
    // The largest group, with 28 keys: the h, b, p and f syllables, contracted forms included.
    case R::H:
        return {{255, 190, 150}, {235, 90, 150}}; // peach, pink
    case R::M:
        return {{255, 225, 60}, {215, 35, 35}}; // yellow, red
    case R::Y:
        return {{255, 180, 210}, {220, 30, 120}}; // light pink, deep pink
    case R::R:
        return {{150, 215, 250}, {10, 45, 160}}; // light blue, deep blue
    case R::W:
        return {{175, 220, 60}, {35, 135, 40}}; // yellow-green, green
    case R::Blank:
        break;
    }
    // Reached by the blank key, which has no lettering to colour.
    return {{255, 255, 255}, {255, 255, 255}};
}

} // namespace

// The span views a constant table that lives as long as the program, so callers may keep it and
// references into it.
std::span<const Syllable> syllables() {
    return kSyllables;
}

const Syllable& syllable(int id) {
    // Finds the entry by position and does not check the range: id 1 is index 0 and id 109 is
    // index 108. An entry out of id order would give the wrong syllable, and the 0 of an empty
    // slot must not be passed here.
    return kSyllables[static_cast<size_t>(id - kFirstSyllable)];
}

// Image103 to Image129 belong to the back button, the 24 slots, the reset and the mouth, so the
// ids from 103 on move to Image130 and above.
TileRef keyOf(int id) {
    int control = id;
    // These tests look at id, not at control, so a number that has already been moved is not moved
    // again: 103 becomes 131, which would itself pass a test for 107 or more.
    if (id >= 103 && id <= 105) control = id + 28; // Image131 to Image133
    if (id == kBlankSyllable) control = 130;
    // 107 becomes 134 and 109 becomes 136, which continues after the 133 of id 105.
    if (id >= 107) control = id + 27; // Image134 to Image136
    return {"Image" + std::to_string(control)};
}

std::string syllablePicture(int id) {
    return numberedFile("\\romaji\\", id, ".jpg");
}

std::string syllableRecording(int id) {
    return numberedFile("\\romaji\\", id, ".wav");
}

// The board's design draws this face directly, and addRomajiAssets() makes the file named by
// syllablePicture() from it too. That keeps a key looking the same when a click replaces its
// design picture with the file.
std::string syllableFace(int id) {
    const Syllable& s = syllable(id);
    RowColours colours = coloursOf(s.row);
    return art::face(s.romaji, colours.fill, colours.outline);
}

std::vector<ControlDesign> keyboardDesign() {
    std::vector<ControlDesign> rows;
    for (const Syllable& s : kSyllables) {
        // Keys are 49 pixels wide and neighbours in a block start 56 apart, which leaves a gap of
        // 7.
        ControlDesign key = Image(keyOf(s.id).name, s.left, s.top, 49, 49).pic(syllableFace(s.id)).hand();
        // With no lettering on its face, the blank key needs the border to show where it is.
        if (s.id == kBlankSyllable) key.bordered();
        rows.push_back(std::move(key));
    }
    return rows;
}

} // namespace zarnavel
