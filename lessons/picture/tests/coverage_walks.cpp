// The picture lessons' scripted walks for the asset coverage test.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/picture/drawing_canvas.h"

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
}

} // namespace zarnavel
