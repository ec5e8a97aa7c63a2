// これいくつ: the child builds a set of up to ten items of one noun with the noun buttons, then presses
// Start: Lisa asks how many there are, and Bob answers with the sentence that fits the count ("No mice.",
// "It's an apple.", "They're three carrots."), each line in English and Japanese, with a note on the
// answer's grammar and both mouths talking.
#pragma once

#include "common/screen.h"
#include "lessons/picture/mouth_flap.h"

namespace zarnavel {

class HowManyDialogue : public Screen {
  public:
    HowManyDialogue();
    ScreenDesign design() const override;
    void load() override;

  private:
    // The set.
    void nounDown(int n);
    void nounClick(int n);
    void clearSets();
    void resetClick();

    // The spoken exchange.
    void startClick();
    void questionStep();
    void answerStep();
    void numberStep();
    void nounStep();

    /// The noun of the set, 1 to 6; 0 when none is chosen (the exchange then draws one and keeps it).
    int setNoun = 0;
    /// Items in the set, 0 to 10.
    int setCount = 0;
    /// 1 from Start until the exchange's last recording; the noun buttons do nothing meanwhile.
    int dialogueBusy = 0;
    /// The frame counter of both mouths; the asker's run ends before the answerer's can start.
    int mouthFrame = 0;
    MouthFlap askerMouth_;
    MouthFlap answererMouth_;
};

} // namespace zarnavel
