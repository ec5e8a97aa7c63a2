// なにが: the pronouns and be-forms board of the words-2 course. Its usage button shows while a word with a
// usage is selected and turns that word into its usage.
#pragma once

#include "lessons/picture/word_board.h"

namespace zarnavel {

class PronounsBoard : public WordBoard {
  public:
    PronounsBoard();

  private:
    void prepareWord() override;
};

/// The usage button's plain face, "\naniga\tukai.jpg".
std::string usageFace();

} // namespace zarnavel
