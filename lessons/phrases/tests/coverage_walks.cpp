// The phrase lessons' scripted walks for the asset coverage test: every scene and introduction to its end,
// every board button.
#include "app/tests/coverage/coverage_walks.h"

namespace zarnavel {

void addPhrasesWalks(std::vector<CoverageWalk>& walks) {
    walks.push_back({"あいさつ", [](headless::Harness& h) {
                         for (const char* button : {"Image3", "Image6", "Image5", "Image4"}) {
                             h.press(button);
                             h.release(button);
                             h.advance(18000);
                         }
                         h.click("Image1");
                     }});
    walks.push_back({"じこしょうかい", [](headless::Harness& h) {
                         for (int n = 1; n <= 5; ++n) {
                             h.click("Image" + std::to_string(n));
                             h.advance(18000);
                         }
                         h.click("Image7");
                     }});
    struct Board {
        const char* id;
        int buttons;
        const char* back;
    };
    for (Board board : {Board{"しなさい", 22, "Image24"}, Board{"はたあげせつめい", 14, "Image16"}})
        walks.push_back({board.id, [board](headless::Harness& h) {
                             for (int n = 1; n <= board.buttons; ++n)
                                 h.click("Image" + std::to_string(n));
                             h.click(board.back);
                         }});
}

} // namespace zarnavel
