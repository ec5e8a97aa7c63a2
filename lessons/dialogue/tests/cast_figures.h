// Reading a picture's key for the cast figures it draws, as a scene's figure or an arrangement's part.
#pragma once

#include "art/scene_keys.h"

#include <string>

namespace zarnavel::testing {

inline bool drawsCast(const std::string& key, int member) {
    using art::Mood;
    for (Mood mood : {Mood::Closed, Mood::Open, Mood::Puzzled, Mood::Amazed, Mood::Cross, Mood::Crying})
        if (key.find(art::cast(member, mood).field) != std::string::npos) return true;
    const std::string part = "cast " + std::to_string(member) + " ";
    return key.find("|" + part) != std::string::npos || key.find(";" + part) != std::string::npos;
}

} // namespace zarnavel::testing
