// The picture lessons' scripted walks for the asset coverage test.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/picture/drawing_canvas.h"

#include <algorithm>

namespace zarnavel {

void addPictureWalks(std::vector<CoverageWalk>& walks) {
    // The drawing pads: every colour word, and every template of both letter pads both ways round.
    walks.push_back({"おえかき", [](headless::Harness& h) {
                         for (const Swatch& swatch : kSwatches)
                             h.click(swatch.control);
                         h.click("Image1");
                     }});
    for (const char* pad : {"おおもじかく", "こもじかく"})
        walks.push_back({pad, [](headless::Harness& h) {
                             h.advance(1000);
                             for (int k = 1; k <= 26; ++k)
                                 h.click("Image4");
                             h.click("Image3");
                             h.click("Image2");
                             h.click("Image1");
                             h.click("Image14");
                         }});

    // The word boards: each tile, and after it each phrase button that shows, so every file is asked for.
    struct Board {
        const char* id;
        std::vector<std::string> phraseButtons;
    };
    for (const Board& board : {Board{"もの", {}}, Board{"たべもの", {}}, Board{"どうぶつ", {}},
                               Board{"ようび", {"Image25"}}, Board{"どうする", {"Image25", "Image17"}},
                               Board{"なにが", {"Image25"}}, Board{"こと", {}}, Board{"そのた", {}}})
        walks.push_back({board.id, [buttons = board.phraseButtons](headless::Harness& h) {
                             std::vector<std::string> tiles;
                             for (const auto& control : h.runtime().front()->window()->controls())
                                 if (control->kind() == Kind::Image && control->handCursor() &&
                                     control->name() != "Image28" &&
                                     !std::ranges::count(buttons, control->name()))
                                     tiles.push_back(control->name());
                             for (const std::string& tile : tiles) {
                                 h.click(tile);
                                 for (const std::string& button : buttons)
                                     if (h.visible(button)) h.click(button);
                             }
                         }});

    // The question scenes: every item asked and answered through to its last frame, then the reset.
    for (const char* scene : {"これなに", "なにいろ", "じかん"})
        walks.push_back({scene, [](headless::Harness& h) {
                             for (int k = 1; k <= 18; ++k) {
                                 // A shown swatch covers its button; the reset uncovers them all.
                                 if (h.front() == "なにいろ") h.click("Image24");
                                 h.click("Image" + std::to_string(k));
                                 h.advance(4000);
                             }
                             if (h.front() != "じかん") h.click("Image24");
                         }});
}

} // namespace zarnavel
