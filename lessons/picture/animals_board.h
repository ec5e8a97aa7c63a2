// どうぶつ: the animals and people board of the words-1 course.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

WordBoardSetup animalsBoard();

} // namespace zarnavel
