// こと: the nouns board of the words-2 course, files 1 to 26 of "\sonota\".
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

WordBoardSetup nounsBoard();

} // namespace zarnavel
