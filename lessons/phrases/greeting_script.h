// The GreetingScript: the 166 ticks of 100 ms of the greeting scene, from the click to the slide-out. Tick n
// comes n x 100 ms after the click; a tick not in the table does nothing.
#pragma once

#include "lessons/phrases/greetings.h"
#include "lessons/picture/mouth_flap.h"

#include <vector>

namespace zarnavel {

inline constexpr int kSlideInTick = 2;
inline constexpr int kLastScriptTick = 166;

/// What a speaker says at a tick. A greeting or farewell and its name are said to the other character.
enum class ScriptLine { None, Greeting, Farewell, Name, HowAreYou, Fine, FineAndYou, MeToo, MeTooThanks };

struct ScriptStep {
    int tick;
    Greeter speaker;
    ScriptLine line;
    int label;        ///< the caption label the line goes into, 0 for none
    MouthShape mouth; ///< the speaker's face
};

/// The speaking ticks, in order; the slide-in (tick 2) and the slide-out (tick 166) are the scene's own.
const std::vector<ScriptStep>& greetingScript();

} // namespace zarnavel
