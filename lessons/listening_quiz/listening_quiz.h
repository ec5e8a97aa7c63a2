// The listening quiz engine: an item is heard, its tile is clicked within the answer time, the answer is
// judged, shown by the feedback box and counted; twenty right or twenty wrong ends the game.
#pragma once

#include "lessons/charts/star_press.h"
#include "lessons/listening_quiz/feedback_animation.h"
#include "lessons/listening_quiz/score_tally.h"
#include "lessons/listening_quiz/voice_toggle.h"

#include <optional>
#include <string>
#include <vector>

namespace zarnavel {

/// Where a quiz screen puts the engine's controls.
struct QuizLayout {
    Rect feedbackBox;          ///< Image27
    Rect start;                ///< Image29
    std::optional<Rect> stop;  ///< Image30; a quiz without one has no Stop
    Rect reset;                ///< Image31
    std::optional<Rect> voice; ///< Image32 as the VoiceToggle, when the quiz has one
    ScoreTally::Layout tally;  ///< Label2 to Label5
    Rect banner;               ///< Label6
};

/// What a quiz screen hands the engine; the rest of a quiz is its own controls and its show steps.
struct QuizConfig {
    std::string id;     ///< the form name
    std::string parent; ///< the course menu that the BackButton shows
    /// 1: items 1 to itemCount, drawn by randomIndex; 0: items 0 to itemCount - 1, drawn by randomBelow.
    int firstItem = 1;
    int itemCount = 0;
    std::string promptFolder; ///< an item's recording: this folder, the item and ".wav"
    int answerTime = 5000;    ///< the answer clock Timer1; 0 for a quiz without one
    bool starPress = false;   ///< the tiles show the star while pressed
    /// The control of an item's AnswerTile; "Image" and the item when null.
    std::string (*tileName)(int item) = nullptr;
    QuizLayout layout;
    std::string boxFace{}; ///< the design picture of the feedback box; the closed box when empty
};

/// The WordLabel Label1: one large English word, centred on white, empty until the first question.
ControlDesign wordLabelRow(Rect rect);

/// The engine's phase, read from its variables and timers (it keeps no state of its own for it).
enum class QuizPhase { Idle, QuestionOpen, Feedback, Pause, Finished };

/// A quiz screen runs the engine on its own variables, controls and timers. The controls keep the same
/// names on every quiz: Image27 the FeedbackBox, Image28 back, Image29 Start, Image30 Stop, Image31
/// Reset, Image32 the VoiceToggle, Label4/Label5 the counts, Label6 the banner, Timer1 the answer clock,
/// Timer2/Timer3 the right and wrong feedback.
class ListeningQuiz : public StarPressScreen {
  public:
    explicit ListeningQuiz(QuizConfig config);

    ScreenDesign design() const override;
    void load() override;

    const QuizConfig& config() const { return config_; }
    /// Only while the screen is open.
    QuizPhase phase() const;

    static constexpr int kGameLength = 20;

  protected:
    /// The screen's own rows (tiles, word, hint, toggles), stacked under the tally and the banner and
    /// over the box and the buttons.
    virtual std::vector<ControlDesign> screenControls() const = 0;
    /// The show step, after the prompt has started: what the screen shows of `targetItem`.
    virtual void showItem() {}
    /// The face step, first in every tile click.
    virtual void showTileFace(int item) { (void)item; }
    /// One frame of a feedback run; the box run unless a quiz has a feedback of its own.
    virtual void feedbackStep(Side side, int frame);
    /// The frames of a run; after its last frame the engine ends the run: the counter back to 0, the
    /// side's true count in its label, its timer stopped. The end test follows every frame.
    virtual int feedbackLength() const { return FeedbackAnimation::kFrames; }

    // The engine's operations; a quiz with a Start, Stop or Reset of its own overrides them.
    virtual void start();
    virtual void stop();
    virtual void reset();
    void askQuestion();
    void judgeAnswer();

    /// Every variable of the engine but `voiceOn` back to 0.
    void clearGame();
    /// The tile control of an item.
    std::string tileName(int item) const;
    /// The side's count into its tally label.
    void showCount(Side side);
    /// Both counts back to 0, in their labels too.
    void clearTally();
    int& count(Side side) { return side == Side::Right ? rightCount : wrongCount; }
    bool timed() const { return config_.answerTime > 0; }

    // The engine's variables, as 32-bit whole numbers; the load step sets every one.
    int targetItem = 0;
    int chosenItem = 0;
    int acceptingAnswers = 0;
    int feedbackFrame = 0;
    int rightCount = 0;
    int wrongCount = 0;
    int voiceOn = 0;

  private:
    void answer(int item);
    void clockTick();
    void feedbackTick(Side side);
    void endTest(Side side);
    std::string prompt() const;

    QuizConfig config_;
    std::optional<VoiceToggle> voice_; ///< when the layout has one
};

} // namespace zarnavel
