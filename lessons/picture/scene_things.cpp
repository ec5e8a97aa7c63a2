#include "lessons/picture/scene_things.h"

#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/tile_board.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

const SceneThing& sceneThing(int k) {
    return kSceneThings.at(static_cast<size_t>(k - 1));
}

const SceneColour& sceneColour(int k) {
    std::string_view name = sceneThing(k).colour;
    auto it = std::ranges::find(kSceneColours, name, &SceneColour::name);
    if (it == kSceneColours.end()) throw std::logic_error("no scene colour " + std::string(name));
    return *it;
}

std::string sceneThingPicture(int k) {
    const SceneThing& thing = sceneThing(k);
    return numberedFile(thing.folder, thing.number, ".jpg");
}

std::string sceneThingWord(int k) {
    const SceneThing& thing = sceneThing(k);
    return numberedFile(thing.folder, thing.number, ".wav");
}

std::string sceneThingArt(int k) {
    const SceneThing& thing = sceneThing(k);
    if (thing.folder == "\\abcmono\\") return abcWordPicture(thing.number);
    return {};
}

std::string sceneColourWord(int k) {
    return "\\iro\\" + std::string(sceneColour(k).name) + ".wav";
}

} // namespace zarnavel
