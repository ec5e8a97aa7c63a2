// QuestionAnswerScene: two characters of the cast ask and answer about a clicked item. A click on one of the
// 18 item buttons asks at once (the question captions, the asker's voice and talking mouth); 2500 ms later
// the answer timer gives the answer captions and the answerer's voice and mouth, and starts the scene's
// reveal. Each scene gives its texts, its answers, its reveal and whether it has a reset.
#pragma once

#include "lessons/charts/star_press.h"
#include "lessons/picture/mouth_flap.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zarnavel {

struct SceneConfig {
    std::string id;
    std::string parent;   ///< the course menu the BackButton shows
    int asker = 0;        ///< the cast member in Image20
    int answerer = 0;     ///< the cast member in Image21
    std::string question; ///< Label1
    std::string questionJapanese;
    std::string questionSound;
    int answerCaptions = 2; ///< Label3 and on, emptied by each question
    int timers = 5;         ///< Timer1 to Timer3 are the pattern's, the rest the reveal's
    bool starPress = false; ///< the item buttons show the star while pressed
    bool reset = false;     ///< Image24 resets the scene
};

class QuestionAnswerScene : public StarPressScreen {
  public:
    static constexpr int kItems = 18;
    static constexpr int kAnswerDelay = 2500;

    explicit QuestionAnswerScene(SceneConfig config);
    void load() override;

    /// Where item button k (1 to 18) stands: six columns, three rows, in reading order.
    static Rect itemPlace(int k);
    static std::string itemButton(int k) { return "Image" + std::to_string(k); }

  protected:
    // Rows of the pattern's controls, for the scenes' design tables.
    static std::vector<ControlDesign> itemButtonRows(const std::function<std::string(int)>& designPicture);
    ControlDesign askerRow(int left, int top) const;
    ControlDesign answererRow(int left, int top) const;
    static ControlDesign backButtonRow();
    /// Timer1 (the answer), Timer2 and Timer3 (the mouths) and the reveal's timers, in number order.
    static std::vector<ControlDesign> timerRows(std::initializer_list<int> revealIntervals);

    // The scene's own steps, where the ask step, the answer step and the reset call them.
    virtual void zeroReveal() = 0;               ///< the reveal's counter back to 0
    virtual void setRevealBack() {}              ///< the ask step, after the closed faces
    virtual void showAsked() {}                  ///< the ask step, after the question's voice
    virtual void startReveal() = 0;              ///< the answer step, with the answerer's mouth
    virtual void showAnswer() = 0;               ///< the answer step: its captions
    virtual std::string answerSound() const = 0; ///< the answer step: what the answerer says first
    virtual void clearForReset() {}              ///< the reset, after the closed faces
    virtual void coverItems() {}                 ///< the reset's last steps: the item buttons

    /// The item last clicked, 1 to 18; 0 until the first click of the run.
    int selectedItem = 0;
    /// The frame counter that both mouths share; their runs lie 1.5 s apart.
    int mouthFrame = 0;

  private:
    void askScene();
    void answerStep();
    void resetScene();
    /// The counters to 0, every timer stopped, both faces closed.
    void stopScene();

    SceneConfig config_;
    MouthFlap askerMouth_;
    MouthFlap answererMouth_;
};

} // namespace zarnavel
