// The counting screens' scripted walks for the asset coverage test: every noun at every count.
#include "app/tests/coverage/coverage_walks.h"

#include <string>

namespace zarnavel {

void addCountingWalks(std::vector<CoverageWalk>& walks) {
    walks.push_back({"いくつ", [](headless::Harness& h) {
                         for (int n = 1; n <= 6; ++n) {
                             for (int k = 1; k <= 10; ++k) {
                                 h.click("Image" + std::to_string(60 + n));
                                 h.advance(600);
                             }
                             h.click("Image" + std::to_string(66 + n));
                         }
                     }});
    // Each noun asked with no item, one and two to ten; an empty set asks about a drawn noun.
    walks.push_back({"これいくつ", [](headless::Harness& h) {
                         for (int n = 1; n <= 6; ++n)
                             for (int k = 0; k <= 10; ++k) {
                                 h.click("Image70");
                                 for (int i = 0; i < k; ++i)
                                     h.click("Image" + std::to_string(60 + n));
                                 if (k == 0) h.scriptIndex(n, 6);
                                 h.click("Image67");
                                 h.advance(4000);
                             }
                     }});
}

} // namespace zarnavel
