/*
 * Flattens the hill's measurements and the runner's pose into keys.
 */
#include "art/hill_race_keys.h"

#include "art/key_format.h"

namespace art {

std::string hill(int width, int height, std::span<const HillPoint> ground, HillBoard board) {
    detail::KeyWriter key("hill");
    key.add(width).add(height).add(board.left).add(board.top).add(board.width).add(board.height);
    // Points follow the six fixed numbers as x, y pairs, so the key's length implies their count.
    for (HillPoint p : ground)
        key.add(p.x).add(p.y);
    return key.str();
}

std::string runner(RunnerPose pose) {
    return detail::KeyWriter("runner").add(static_cast<int>(pose)).str();
}

} // namespace art
