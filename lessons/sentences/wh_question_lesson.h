// WhQuestionLesson: 26 picture buttons, each a wh-question that is heard and read with its gloss and
// translation; the answer button then says and shows the answer to the question chosen last.
#pragma once

#include "common/screen.h"
#include "lessons/sentences/wh_lessons.h"

namespace zarnavel {

/// `wh1` or `wh2`, by its lesson. Image1 to Image26 the questions, Image28 the large picture, Image29 the
/// answer button, Label1 to Label3 the English line, the gloss and the translation, Image33 back.
class WhQuestionLesson : public Screen {
  public:
    explicit WhQuestionLesson(const WhLesson& lesson);

    ScreenDesign design() const override;
    void load() override;

    static constexpr const char* kParent = "なにどこ";
    /// Both lessons load the answer button's faces from \wh-1\.
    static constexpr const char* kAnswerFace = "\\wh-1\\kotaeru.jpg";
    static constexpr const char* kAnswerFacePressed = "\\wh-1\\kotaeruon.jpg";

    /// The question button's place: rows of 9, 8 (set in by half a step) and 9.
    static Rect questionButton(int k);

  private:
    void chooseQuestion(int k);
    void showWhQuestion();
    void showAnswer();
    void showLines(const WhLine& line);
    std::string file(int n, std::string_view extension) const;

    const WhLesson& lesson_;
    int currentQuestion = 0; ///< the question clicked last on this visit; 0 before the first
};

} // namespace zarnavel
