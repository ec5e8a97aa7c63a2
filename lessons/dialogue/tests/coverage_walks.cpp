// Walks for the asset coverage test: a whole game of each choice quiz, every question asked and every
// answer read, with the dictionary open; and every scene of each conversation to its end.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversations.h"

namespace zarnavel {

void addDialogueWalks(std::vector<CoverageWalk>& walks) {
    for (const ChoiceQuizConfig& quiz : choiceQuizzes())
        walks.push_back({std::string(quiz.id), [&quiz](headless::Harness& h) {
                             h.click("Image5");
                             h.click("Image2");
                             for (int n = 1; n <= quiz.questionCount(); ++n) {
                                 h.advance(static_cast<int64_t>(quiz.choices) * quiz.readerInterval);
                                 h.click(ChoiceQuiz::choiceLabel(n % quiz.choices + 1));
                                 h.advance(quiz.pauseInterval);
                             }
                             h.click("Image3");
                             h.press("Image1");
                         }});
    for (const ConversationContent& c : conversations())
        walks.push_back({std::string(c.id), [&c](headless::Harness& h) {
                             h.click("Image8");
                             for (const ConversationScene& s : c.scenes) {
                                 h.press(s.button);
                                 h.release(s.button);
                                 h.advance(100000);
                             }
                             h.click("Image1");
                         }});
}

} // namespace zarnavel
