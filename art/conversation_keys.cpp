/*
 * Writes the dog and baseball pictures as keys, reducing the dog's place and stride to the values
 * drawn.
 */
#include "art/conversation_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

std::string dog(DogPose pose, int x, bool facingLeft, int stride, bool withKitten) {
    static constexpr const char* poses[] = {"standing", "running", "sitting", "barking"};
    // Strides 2 and 4 both write 0, and an x of 130 writes 100; without a kitten the last field is
    // there but empty.
    return detail::KeyWriter("dog")
        .add(std::string_view(poses[static_cast<int>(pose)]))
        .add(std::clamp(x, 0, 100))
        .add(std::string_view(facingLeft ? "left" : "right"))
        .add(stride % 2)
        .add(std::string_view(withKitten ? "kitten" : ""))
        .str();
}

Figure candy() {
    return {"dog"};
}

std::string baseballKit(int n, int shirtNumber) {
    return detail::KeyWriter("baseballKit").add(n).add(shirtNumber).str();
}

} // namespace art
