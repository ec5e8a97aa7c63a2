// The pictures of the conversations that no emoji shows: Candy the dog in her poses, and a cast figure
// dressed for baseball.
#pragma once

#include "art/scene_keys.h"

#include <string>

namespace art {

enum class DogPose { Standing, Running, Sitting, Barking };

/// Candy, a small tan dog, on a lawn under the sky. `x` is where she stands across the picture, 0 to 100;
/// she faces right unless `facingLeft`; a running dog's legs reach out on even `stride`s and gather on odd
/// ones. A barking dog has a candy in front of her nose. `withKitten` sets a small cat on the lawn by her:
/// how big a dog she is.
std::string dog(DogPose pose, int x, bool facingLeft, int stride = 0, bool withKitten = false);
/// Candy standing, facing right, as a figure of a scene: the dog as the conversation draws her.
Figure candy();

/// Cast figure n (as `character` draws it) in a baseball cap with a bat on the shoulder and `shirtNumber`
/// on the shirt.
std::string baseballKit(int n, int shirtNumber);

} // namespace art
