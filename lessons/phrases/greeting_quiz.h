// あいさつトライ: the child takes one side of a greeting dialogue with a character of the cast, by clicking
// its own lines among thirteen phrase labels. Each dialogue draws a character, a time of day and who greets
// first; the character slides in, the two greet, ask and answer "How are you?" and say good-bye, and the
// character slides out. A wrong click beeps, puzzles the character and counts a miss. Five dialogues win
// ("Good!"), ten misses lose ("Bad!").
#pragma once

#include "common/screen.h"
#include "lessons/picture/mouth_flap.h"

#include <string>

namespace zarnavel {

class GreetingQuiz : public Screen {
  public:
    /// The child's phrases: 1 to 3 the greetings, 4 "How are you?", 5 the answer, 6 the reply, 7 "Good
    /// bye,", 8 "Good night,".
    static constexpr int kPhraseCodes = 8;
    static constexpr int kDialoguesToWin = 5;
    static constexpr int kMissesToLose = 10;

    GreetingQuiz();
    ScreenDesign design() const override;
    void load() override;

    /// The phrase label of a code, and its name label beside it ("" for codes 4 to 6).
    static std::string phraseLabel(int code);
    static std::string nameLabel(int code);
    /// What a click on the label of a code plays, and what the character plays for the same words.
    static std::string childRecording(int code);
    static std::string characterRecording(int code);

  private:
    void resetQuiz();
    void newRound();
    void openDialogue();
    void phraseClick(int code);
    void rightStep(int code);
    void countMiss();
    void characterLine(int timerNumber);
    void nameStep();
    void endOfDialogue();
    void slideIn();
    void slideOut();
    void stopGameTimers();
    int greetingCode() const;
    int farewellCode() const;

    int acceptingAnswers = 0;
    int expectedPhrase = 0;
    int chosenPhrase = 0;
    int partnerCharacter = 0; ///< the cast member of this dialogue
    int timeOfDay = 0;        ///< 1 morning, 2 afternoon, 3 evening, 4 night
    int whoStarts = 0;        ///< 1 the character greets first, 2 the child
    /// Pixels moved by the slide-in or the slide-out, which share it: 20 a tick up to 400.
    int slideOffset = 0;
    int dialoguesDone = 0;
    int missCount = 0;
    int characterMouthFrame = 0;
    int childMouthFrame = 0;

    MouthFlap characterMouth;
    MouthFlap childMouth;
};

} // namespace zarnavel
