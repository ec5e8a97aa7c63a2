// ようび: the days, months and seasons board of the words-2 course. Its に button turns the selected word
// into its time phrase.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

class DaysBoard : public WordBoard {
  public:
    DaysBoard();
};

/// The に button's plain face, "\day\ni.jpg".
std::string dayPhraseFace();

} // namespace zarnavel
