// Walks for the asset coverage test: every sentence of each transformer in its three forms, with both
// answers; every wh-question with its answer; every drill item answered right, so every true statement is
// heard.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/sentences/transformer_lessons.h"
#include "lessons/sentences/wh_lessons.h"
#include "lessons/sentences/yes_no_drills.h"

namespace zarnavel {

// Appends one named walk for each transformer lesson, wh-question lesson and yes/no drill. The
// stored functions run later, each driving the harness it is given through every sentence,
// question or item and then leaving by the screen's buttons. The drill walks hold a reference to
// their drill, so the drills must outlive the list.
void addSentencesWalks(std::vector<CoverageWalk>& walks) {
    for (const TransformerContent& lesson : transformerLessons())
        walks.push_back({std::string(lesson.id), [](headless::Harness& h) {
                             for (int k = 1; k <= 27; ++k) {
                                 h.click("Image" + std::to_string(k));
                                 // The order matters: Image30 and Image31 answer the question that
                                 // Image29 asks.
                                 for (const char* button : {"Image29", "Image30", "Image31", "Image32"}) {
                                     h.press(button);
                                     h.release(button);
                                 }
                             }
                             h.click("Image33");
                         }});
    // The wh-question lessons and the yes/no drills.
    for (const WhLesson& lesson : whLessons())
        walks.push_back({std::string(lesson.id), [](headless::Harness& h) {
                             for (int k = 1; k <= kWhQuestions; ++k) {
                                 h.click("Image" + std::to_string(k));
                                 h.press("Image29");
                                 h.release("Image29");
                             }
                             h.click("Image33");
                         }});
    for (const YesNoDrill& drill : yesNoDrills())
        walks.push_back({std::string(drill.id), [&drill](headless::Harness& h) {
                             h.click("Image5");
                             for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
                                 // The index must be scripted before the click on Image2 that
                                 // draws the item, or the answer chosen below might belong to
                                 // another one.
                                 h.scriptIndex(n, YesNoAnswerDrill::kItems);
                                 h.click("Image2");
                                 // rightAnswer counts from 1, so a value of 6 selects answers[5].
                                 int right = (*drill.items)[static_cast<size_t>(n - 1)].rightAnswer;
                                 h.click(std::string(drill.answers[static_cast<size_t>(right - 1)].label));
                                 // Leaves time for the true statement after a right No answer,
                                 // which the dictionary tests still see at 4100.
                                 h.advance(8000);
                             }
                             h.click("Image3");
                             h.click("Image1");
                         }});
}

} // namespace zarnavel
