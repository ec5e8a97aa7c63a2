// Clock pictures beyond a clock showing a time (art::clockFace): the same gold-rimmed clock without its
// hands, and with its hands whirling round, as a clock spins before it stops on a time.
#pragma once

#include <string>

namespace art {

/// Frame 0: the clock without hands; frames 1 to 6: the hands whirling, a step further round each frame.
std::string clockSpin(int frame);

} // namespace art
