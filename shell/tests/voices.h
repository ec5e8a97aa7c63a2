// What the screens' voices did, in a form short enough to compare whole.
#pragma once

#include "host/headless/harness.h"

#include <string>
#include <vector>

namespace zarnavel {

/// Each close and play by file name: "play top.wav", "close title.wav".
inline std::vector<std::string> voices(headless::Harness& h) {
    std::vector<std::string> out;
    for (const headless::VoiceEvent& e : h.audio().events())
        if (e.what != "open") out.push_back(e.what + " " + e.path.substr(e.path.rfind('/') + 1));
    return out;
}

} // namespace zarnavel
