// What the choice quiz tests share: the four quizzes with their course menus, scripted answer orders, whole
// games, and readings of what the child sees and hears.
#pragma once

#include "common/window.h"
#include "host/headless/harness.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/dialogue_register.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

inline const ChoiceQuizConfig& quizNamed(std::string_view id) {
    for (const ChoiceQuizConfig& quiz : choiceQuizzes())
        if (quiz.id == id) return quiz;
    throw std::logic_error("no quiz " + std::string(id));
}

/// The states a game passes through, as a test can bring them about.
enum class GameState { Idle, Reading, Answering, Pausing, Finished };

inline std::string stateName(GameState s) {
    static const char* names[] = {"Idle", "Reading", "Answering", "Pausing", "Finished"};
    return names[static_cast<int>(s)];
}

inline constexpr GameState kGameStates[] = {GameState::Idle, GameState::Reading, GameState::Answering,
                                            GameState::Pausing, GameState::Finished};

class ChoiceFixture {
  public:
    ChoiceFixture() {
        h.add(registerTitleAndMenus);
        h.add(registerDialogues);
    }

    /// Shows a quiz with an empty log, as its menu would.
    void enter(std::string_view id) {
        quiz = &quizNamed(id);
        h.show(id);
        h.clearLog();
    }
    int choices() const { return quiz->choices; }
    int questions() const { return quiz->questionCount(); }
    const ChoiceQuestion& question(int n) const { return quiz->questions[static_cast<size_t>(n - 1)]; }
    std::string answerText(int n, int a) const {
        return std::string(question(n).answers[static_cast<size_t>(a - 1)].english);
    }

    /// The next question's draws: label k will hold answer order[k - 1].
    void script(const std::vector<int>& order) {
        for (int a : order)
            h.scriptIndex(a, choices());
    }
    /// Start, with the first question's order scripted when one is given.
    void start(const std::vector<int>& order = {}) {
        script(order);
        h.click("Image2");
    }
    /// From a question being asked to the moment its last answer is put up.
    void readAll() { h.advance(static_cast<int64_t>(choices()) * quiz->readerInterval); }
    void pause() { h.advance(quiz->pauseInterval); }

    Strings choiceCaptions() const {
        Strings all;
        for (int k = 1; k <= choices(); ++k)
            all.push_back(h.caption(ChoiceQuiz::choiceLabel(k)));
        return all;
    }
    /// The label that shows answer a of the current question, read from the captions.
    std::string labelShowing(int n, int a) const {
        for (int k = 1; k <= choices(); ++k)
            if (h.caption(ChoiceQuiz::choiceLabel(k)) == answerText(n, a)) return ChoiceQuiz::choiceLabel(k);
        throw std::logic_error("answer " + std::to_string(a) + " is not shown");
    }
    /// Answers question n, whose answers have all been read, rightly or with a wrong answer.
    void answer(int n, bool right) { h.click(labelShowing(n, right ? 1 : 2)); }

    /// A whole game from Start: question n is answered right when rights[n - 1] is; the score is up.
    void playGame(const std::vector<bool>& rights) {
        start();
        for (int n = 1; n <= questions(); ++n) {
            readAll();
            answer(n, rights.at(static_cast<size_t>(n - 1)));
            pause();
        }
    }
    /// The quiz brought into a state of its first game from a fresh entry.
    void bringTo(GameState s) {
        switch (s) {
        case GameState::Idle:
            return;
        case GameState::Reading:
            start();
            h.advance(quiz->readerInterval + 1000);
            return;
        case GameState::Answering:
            start();
            readAll();
            return;
        case GameState::Pausing:
            start();
            readAll();
            answer(1, true);
            h.advance(1000);
            return;
        case GameState::Finished:
            playGame(std::vector<bool>(static_cast<size_t>(questions()), true));
            return;
        }
    }

    /// The "No." labels that carry the current-question background.
    Strings markedLabels() const {
        Strings marked;
        for (const ProgressCell& c : quiz->cells)
            if (h.control(c.label).backColor() == ProgressRow::kMarked) marked.push_back(c.label);
        return marked;
    }
    int stars() const {
        int n = 0;
        for (const ProgressCell& c : quiz->cells)
            n += h.picture(c.slot) == ProgressRow::kStar;
        return n;
    }
    bool timersOff() const { return !h.timer("Timer1").enabled() && !h.timer("Timer2").enabled(); }

    headless::Harness h;
    const ChoiceQuizConfig* quiz = nullptr;
};

} // namespace zarnavel::testing
