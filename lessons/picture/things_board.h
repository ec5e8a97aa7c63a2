// もの: the things board of the words-1 course. The letters course opens it too; it always returns to word1.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

WordBoardSetup thingsBoard();

} // namespace zarnavel
