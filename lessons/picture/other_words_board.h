// そのた: the other words board of the words-2 course, files 27 to 47 of "\sonota\". Two word labels carry a
// note on how the word is used.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

WordBoardSetup otherWordsBoard();

} // namespace zarnavel
