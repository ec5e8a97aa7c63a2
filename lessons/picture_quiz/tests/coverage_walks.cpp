// The picture quizzes' scripted walks for the asset coverage test: every item asked and its own tile
// clicked, so every recording and every command's picture is asked for, then a prompt with the voice off.
#include "app/tests/coverage/coverage_walks.h"

namespace zarnavel {

void addPictureQuizWalks(std::vector<CoverageWalk>& walks) {
    struct Quiz {
        const char* id;
        int items;
    };
    for (Quiz quiz : {Quiz{"ものトライ", 24}, Quiz{"どうぶつトライ", 26}, Quiz{"たべものトライ", 26},
                      Quiz{"ようびトライ", 23}, Quiz{"こたえるトライ", 27}, Quiz{"しなさいトライ", 22},
                      Quiz{"じかんトライ", 18}})
        walks.push_back({quiz.id, [quiz](headless::Harness& h) {
                             for (int k = 1; k <= quiz.items; ++k) {
                                 h.scriptIndex(k, quiz.items);
                                 h.click("Image29");
                                 h.click(k == 27 ? "Image33" : "Image" + std::to_string(k));
                                 h.advance(2200);
                             }
                             h.click("Image32");
                             h.click("Image29");
                             h.click("Image28");
                         }});
}

} // namespace zarnavel
