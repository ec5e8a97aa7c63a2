// しなさい: the 22 classroom commands on a PhraseBoard. A click speaks the command, writes it word by word
// into three slots with the Japanese gloss of each word under it and the whole command in Japanese above,
// and shows the boy carrying it out.
#pragma once

#include "lessons/phrases/phrase_board.h"

namespace zarnavel {

class CommandBoard : public PhraseBoard {
  public:
    CommandBoard();
    ScreenDesign design() const override;
};

} // namespace zarnavel
