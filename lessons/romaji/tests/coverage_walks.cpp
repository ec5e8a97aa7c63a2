// The romaji board for the asset coverage test: every key, a full row read back, the blank key's pause and
// the empty slot's file.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/romaji/romaji_keyboard.h"

namespace zarnavel {

void addRomajiWalks(std::vector<CoverageWalk>& walks) {
    walks.push_back({"ローマじ", [](headless::Harness& h) {
                         for (int id = kFirstSyllable; id <= kLastSyllable; ++id) {
                             h.click(keyOf(id).name);
                             if (id % 24 == 0 || id == kLastSyllable) {
                                 h.click("Image129");
                                 h.advance(300 * 25);
                                 h.click("Image128");
                             }
                         }
                     }});
}

} // namespace zarnavel
