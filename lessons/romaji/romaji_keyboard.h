// The romaji keyboard: 109 keys, one per syllable id, each with its romaji, the kana it says, its place and
// the colours of its consonant row.
#pragma once

#include "common/design.h"
#include "lessons/charts/tile_board.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

inline constexpr int kFirstSyllable = 1;
inline constexpr int kLastSyllable = 109;
/// The key with no lettering: its slot reads back as a pause.
inline constexpr int kBlankSyllable = 106;

/// The chart row whose colours a syllable's lettering takes; voiced and contracted rows take their plain
/// row's.
enum class ConsonantRow { Vowel, K, S, T, N, H, M, Y, R, W, Blank };

struct Syllable {
    int id;
    std::string_view romaji; ///< as the key is lettered; empty for the blank key
    std::string_view kana;   ///< what its recording says; empty for the blank key
    ConsonantRow row;
    int left, top;
};

/// Every key, by id from 1 to 109.
std::span<const Syllable> syllables();
/// The key of id `id` (1 to 109).
const Syllable& syllable(int id);

/// The Image of a key: Image1 to Image102 carry their id, the seven later ids stand elsewhere.
TileRef keyOf(int id);
/// The picture of a syllable, on its key and in a slot: "\romaji\<id>.jpg".
std::string syllablePicture(int id);
/// The recording of a syllable, "\romaji\<id>.wav"; id 0 names the file of an empty slot.
std::string syllableRecording(int id);

/// The key's face: its romaji in its row's colours on white; the blank key plain white.
std::string syllableFace(int id);

/// The design rows of the 109 keys, with their faces and the hand.
std::vector<ControlDesign> keyboardDesign();

} // namespace zarnavel
