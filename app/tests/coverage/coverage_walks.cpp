#include "app/tests/coverage/coverage_walks.h"

namespace zarnavel {

std::vector<CoverageWalk> allCoverageWalks() {
    std::vector<CoverageWalk> walks;
    addPictureWalks(walks);
    addCountingWalks(walks);
    addRomajiWalks(walks);
    addSentencesWalks(walks);
    return walks;
}

} // namespace zarnavel
