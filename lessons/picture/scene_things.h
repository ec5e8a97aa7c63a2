// The 18 things of the what-is-this and what-colour scenes, in their button order, with their answers and
// colours. Each thing's picture and word are those of the word board or the ABC picture chart that owns its
// folder, under the same number.
#pragma once

#include "common/color.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

struct SceneThing {
    std::string_view folder;   ///< the owner's folder: "\abcmono\", "\tabemono\", "\doubutu\", "\mono\"
    int number = 0;            ///< its number there
    std::string_view word;     ///< what it is, as its recording says
    std::string_view english;  ///< the what-is-this answer, as the course writes it
    std::string_view japanese; ///< its Japanese line
    std::string_view colour;   ///< its colour's name in kSceneColours
};

/// Thing k (1 to 18) is kSceneThings[k - 1].
inline constexpr std::array<SceneThing, 18> kSceneThings{{
    {"\\abcmono\\", 3, "car", "It's a car.", "それは、くるまです。", "green"},
    {"\\abcmono\\", 4, "desk", "It's a desk.", "それは、つくえです。", "brown"},
    {"\\abcmono\\", 12, "lemon", "It's a lemon.", "それは、レモンです。", "yellow"},
    {"\\abcmono\\", 16, "piano", "It's a piano.", "それは、ピアノです。", "black"},
    {"\\tabemono\\", 4, "banana", "It's a banana.", "それは、バナナです。", "yellow"},
    {"\\tabemono\\", 5, "tomato", "It's a tomato.", "それは、トマトです。", "red"},
    {"\\tabemono\\", 13, "peach", "It's a peach.", "それは、ももです。", "pink"},
    {"\\tabemono\\", 21, "jam", "It's a jam.", "それは、ジャムです。", "red"},
    {"\\tabemono\\", 26, "carrot", "It's a carrot.", "それは、にんじんです。", "red"},
    {"\\doubutu\\", 1, "rabbit", "It's a rabbit.", "それは、うさぎです。", "white"},
    {"\\doubutu\\", 4, "cat", "It's a cat.", "それは、ねこです。", "white"},
    {"\\doubutu\\", 10, "horse", "It's a horse.", "それは、うまです。", "brown"},
    {"\\doubutu\\", 13, "bear", "It's a bear.", "それは、くまです。", "brown"},
    {"\\mono\\", 7, "bag", "It's a bag.", "それは、かばんです。", "pink"},
    {"\\mono\\", 8, "ball", "It's a ball.", "それは、ボールです。", "white"},
    {"\\mono\\", 19, "bus", "It's a bus.", "それは、バスです。", "green"},
    {"\\mono\\", 22, "chair", "It's a chair.", "それは、いすです。", "red"},
    {"\\mono\\", 24, "pencil", "It's a pencil.", "それは、えんぴつです。", "green"},
}};

struct SceneColour {
    std::string_view name; ///< its colour word, also its recording "\iro\<name>.wav"
    Color swatch;
    std::string_view english;  ///< the what-colour answer
    std::string_view japanese; ///< its Japanese line
};

inline constexpr std::array<SceneColour, 7> kSceneColours{{
    {"green", 0x0000C000, "It's green.", "それは、みどりです。"},
    {"brown", 0x00000080, "It's brown.", "それは、ちゃいろです。"},
    {"yellow", 0x0000FFFF, "It's yellow.", "それは、きいろです。"},
    {"black", 0x00000000, "It's black.", "それは、くろです。"},
    {"red", 0x000000FF, "It's red.", "それは、あかです。"},
    {"pink", 0x00FFC0FF, "It's pink.", "それは、ももいろです。"},
    {"white", 0x00FFFFFF, "It's white.", "それは、しろです。"},
}};

const SceneThing& sceneThing(int k);
/// The colour of thing k.
const SceneColour& sceneColour(int k);
/// Thing k's picture and word recording in its owner's folder.
std::string sceneThingPicture(int k);
std::string sceneThingWord(int k);
/// What thing k's picture draws: the design picture of a button that shows it.
std::string sceneThingArt(int k);
/// The recording of thing k's colour word.
std::string sceneColourWord(int k);

} // namespace zarnavel
