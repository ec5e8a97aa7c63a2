// どうする: the verbs board of the words-2 course. Its two example buttons turn the selected verb into an
// example phrase with its own picture.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

class VerbsBoard : public WordBoard {
  public:
    VerbsBoard();
};

/// The plain face of example button e (1 or 2): "\dousuru\d1.jpg", "\dousuru\d2.jpg".
std::string exampleFace(int e);

} // namespace zarnavel
