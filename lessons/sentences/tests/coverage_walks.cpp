// Walks for the asset coverage test: every sentence of each transformer in its three forms, with both
// answers.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/sentences/transformer_lessons.h"

namespace zarnavel {

void addSentencesWalks(std::vector<CoverageWalk>& walks) {
    for (const TransformerContent& lesson : transformerLessons())
        walks.push_back({std::string(lesson.id), [](headless::Harness& h) {
                             for (int k = 1; k <= 27; ++k) {
                                 h.click("Image" + std::to_string(k));
                                 for (const char* button : {"Image29", "Image30", "Image31", "Image32"}) {
                                     h.press(button);
                                     h.release(button);
                                 }
                             }
                             h.click("Image33");
                         }});
}

} // namespace zarnavel
