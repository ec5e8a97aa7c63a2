// はたあげせつめい: the flag commands explained on a PhraseBoard. Eight buttons speak the building blocks of
// a command (raise, down, don't raise, don't down, red flag, white flag, both flags, and), six speak whole
// commands of the flag game; a click writes the words into two rows of word slots with their glosses under
// them, and a hint on the grammar below, or empties it. Beside each button a fixed caption says what it
// means.
#pragma once

#include "lessons/phrases/phrase_board.h"

namespace zarnavel {

class FlagBoard : public PhraseBoard {
  public:
    static constexpr int kButtons = 14;
    static constexpr int kWords = 10; ///< word slots Label1 to Label10, glosses Label11 to Label20
    static constexpr int kSlots = 2 * kWords + 1; ///< and the hint, Label21

    FlagBoard();
    ScreenDesign design() const override;
};

} // namespace zarnavel
