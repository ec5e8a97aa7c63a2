// The design-time pictures of the chart boards. Each is also the picture of the asset file that a click
// loads back into its tile, so the file and the design look the same.
#pragma once

#include "art/bitmap.h"
#include "common/design.h"

#include <array>
#include <string>
#include <vector>

namespace zarnavel {

/// Letter k (1 to 26): a coloured, outlined letter on white, as the tiles and "\abc\k.jpg" or
/// "\smallabc\k.jpg" show it.
std::string letterPicture(int k, bool capital);
/// The numeral n (0 to 100) in the colour of its row on the number chart, as "\kazu\n.jpg" shows it.
std::string numeralPicture(int n);
/// The numeral n in `colour`, for a board that colours a numeral by another row.
std::string numeralPicture(int n, art::Rgb colour);
/// The colour of the number chart's row that holds n (0 to 100); 0 has a row of its own.
art::Rgb rowColourOf(int n);
/// The picture of ABC word k (1 to 26), "\abcmono\k.jpg": the thing alone, without its word.
std::string abcWordPicture(int k);
/// The letters A, B and C: the cover toggle's uncovered look, "\hako\abc.jpg".
std::string abcTogglePicture();

/// The design rows of the 26 letter tiles at `places` (item order), each showing its letter with the hand.
std::vector<ControlDesign> letterTileRows(const std::array<Rect, 26>& places, bool capital);

} // namespace zarnavel
