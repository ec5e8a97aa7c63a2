// The counting screens' scripted walks for the asset coverage test: every noun at every count, every
// answer's echo and a finale, every price reply and each way out of the shop, and two finished grids whose
// headers and sums hold every number.
#include "app/tests/coverage/coverage_walks.h"

#include <array>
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
    walks.push_back({"これいくつトライ", [](headless::Harness& h) {
                         for (int n = 1; n <= 6; ++n)
                             for (int k = 0; k <= 10; ++k) {
                                 h.scriptIndex(n, 6);
                                 h.scriptIndex(k + 1, 11);
                                 h.click("Image11");
                                 h.advance(700);
                                 h.click("Label" + std::to_string(k == 0 ? 11 : k));
                                 h.advance(2100);
                             }
                         // One answer to every question reaches twenty of one kind within 39.
                         h.click("Image11");
                         for (int i = 0; i < 39; ++i) {
                             h.advance(700);
                             h.click("Label11");
                             h.advance(5500);
                         }
                         h.advance(3000);
                     }});
    walks.push_back({"かいもの", [](headless::Harness& h) {
                         h.scriptIndex(1, 8); // 400 yen
                         h.click("Image41");
                         h.advance(2100);
                         for (int k = 1; k <= 26; ++k) {
                             h.click("Image" + std::to_string(k));
                             h.click("Image42");
                             h.advance(2600);
                         }
                         h.click("Image5"); // bought
                         h.click("Image43");
                         h.advance(3100);
                         h.click("Image2"); // refused
                         h.click("Image43");
                         h.click("Image45");
                         h.advance(1000);
                         h.click("Image44");
                         h.advance(4200);
                     }});
    walks.push_back(
        {"ますけいさん", [](headless::Harness& h) {
             using Numbers = std::array<int, 5>;
             for (auto [columns, rows] : {std::pair{Numbers{0, 1, 2, 3, 4}, Numbers{0, 5, 10, 6, 7}},
                                          std::pair{Numbers{6, 7, 8, 9, 10}, Numbers{10, 9, 0, 0, 0}}}) {
                 for (const Numbers& drawn : {columns, rows})
                     for (int n : drawn)
                         h.scriptIndex(n + 1, 11);
                 h.click("Image12");
                 for (int k = 0; k < 25; ++k) {
                     int sum = rows[static_cast<size_t>(k / 5)] + columns[static_cast<size_t>(k % 5)];
                     h.click("Label" + std::to_string(30 + sum));
                 }
                 h.advance(700);
             }
             h.click("Image13");
         }});
}

} // namespace zarnavel
