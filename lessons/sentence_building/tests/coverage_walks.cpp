// The builders' walks for the asset coverage test: every item built right (its picture, its words and its
// model sentence), every word placed, and a game to its score.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/sentence_building/tests/build_walk.h"

namespace zarnavel {

void addSentenceBuildingWalks(std::vector<CoverageWalk>& walks) {
    for (const char* id : {"ビーかく", "いっぱんかく", "なにどこかく", "かく"})
        walks.push_back({id, [id](headless::Harness& h) {
                             const SentenceBuilder& b = testing::builderOn(h, id);
                             for (int item = 1; item <= b.itemCount(); ++item) {
                                 testing::startAndBuild(h, b, item);
                                 h.advance(1000);
                             }
                             h.click("Image13");
                             for (const BuilderWord& w : b.config().words) {
                                 h.click("Image15");
                                 testing::placeWord(h, b, w.index);
                             }
                             for (int q = 1; q <= SentenceBuilder::kQuestions; ++q) {
                                 testing::buildTarget(h, b);
                                 h.advance(5100);
                             }
                         }});
}

} // namespace zarnavel
