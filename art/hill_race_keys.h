// The hill race: the grassy hill the child climbs and the small child in its four poses.
#pragma once

#include <span>
#include <string>

namespace art {

struct HillPoint {
    int x = 0, y = 0;
};

struct HillBoard {
    int left = 0, top = 0, width = 0, height = 0;
};

/// The hill in a frame of `width` by `height` units: sky over a grassy slope whose ground line runs
/// through `ground` (left to right, in frame units) with a stepping stone at each point, and the goal
/// board at the top right on two posts down to the ground. No word is written on it.
std::string hill(int width, int height, std::span<const HillPoint> ground, HillBoard board);

enum class RunnerPose { Fallen, RunFirst, RunSecond, Jump };

/// The small child of the race on a clear ground, facing right: fallen upside down, two running poses
/// that swap its arms and legs, or jumping with its arms raised.
std::string runner(RunnerPose pose);

} // namespace art
