// A three-item quiz on the engine, and a menu for its back button, to test the engine apart from content.
#pragma once

#include "lessons/listening_quiz/listening_quiz.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"

#include <memory>

namespace zarnavel::testing {

class TestQuiz : public ListeningQuiz {
  public:
    explicit TestQuiz(bool withVoice = false) : ListeningQuiz(config(withVoice)) {}

    static QuizConfig config(bool withVoice) {
        QuizLayout layout{.feedbackBox = {300, 20, 300, 300},
                          .start = {100, 100, 105, 45},
                          .stop = Rect{100, 160, 105, 41},
                          .reset = {100, 220, 105, 41},
                          .tally = {.rightHeading = {700, 100, 57, 57},
                                    .rightCount = {770, 100, 89, 57},
                                    .wrongHeading = {700, 200, 73, 73},
                                    .wrongCount = {770, 200, 89, 57}},
                          .banner = {200, 400, 433, 137}};
        if (withVoice) layout.voice = Rect{100, 300, 65, 65};
        return {.id = "test quiz",
                .parent = "test menu",
                .itemCount = 3,
                .promptFolder = "\\t\\",
                .starPress = true,
                .layout = layout};
    }

    std::vector<ControlDesign> screenControls() const override {
        return {Image("Image1", 100, 600, 89, 89).hand(), Image("Image2", 300, 600, 89, 89).hand(),
                Image("Image3", 500, 600, 89, 89).hand()};
    }
    void showTileFace(int item) override { showPicture(image(tileName(item)), "\\t\\face.jpg"); }

    using ListeningQuiz::feedbackFrame;
};

class TestMenu : public Screen {
  public:
    TestMenu() : Screen("test menu") {}
    ScreenDesign design() const override { return {}; }
};

inline void registerTestQuiz(Runtime& runtime) {
    runtime.add(std::make_unique<TestQuiz>());
    runtime.add(std::make_unique<TestMenu>());
}

/// The test quiz shown, with the steps that most of its tests take.
class TestQuizTest : public ::testing::Test {
  protected:
    TestQuizTest() {
        h.add(registerTestQuiz);
        quiz = static_cast<TestQuiz*>(h.runtime().find("test quiz"));
        h.show("test quiz");
    }
    /// Start, with `item` as the question it asks.
    void start(int item) {
        nextItem(h, item, 3);
        h.click("Image29");
    }
    /// Start and an answer of that side, `n` times, each run played to its end.
    void answer(Side side, int n = 1) {
        for (int i = 0; i < n; ++i) {
            start(1);
            h.click(side == Side::Right ? "Image1" : "Image2");
            h.advance(2000);
        }
    }
    std::string count(Side side) const { return h.caption(look(side).countLabel); }

    headless::Harness h;
    TestQuiz* quiz = nullptr;
};

} // namespace zarnavel::testing
