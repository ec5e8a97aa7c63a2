/*
 * Maps a button number from 1 to 18 to its thing, its colour and the files and art that show or
 * say them; each lookup starts at sceneThing, whose at() throws on a number out of range.
 */
#include "lessons/picture/scene_things.h"

#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/colour_words.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/thing_words.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

const SceneThing& sceneThing(int k) {
    return kSceneThings.at(static_cast<size_t>(k - 1));
}

const SceneColour& sceneColour(int k) {
    std::string_view name = sceneThing(k).colour;
    auto it = std::ranges::find(kSceneColours, name, &SceneColour::name);
    // A colour in kSceneThings that kSceneColours lacks throws here, when that thing's colour is
    // asked for.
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
    if (thing.folder == kFoodFolder) return wordPicture(item(kFoodWords, thing.number));
    if (thing.folder == kAnimalFolder) return wordPicture(item(kAnimalWords, thing.number));
    if (thing.folder == kThingFolder) return wordPicture(item(kThingWords, thing.number));
    // The fallback serves things 1 to 4, from \abcmono\; a row with a new folder would land here
    // too.
    return abcWordPicture(thing.number);
}

std::string sceneColourWord(int k) {
    return colourWordFile(sceneColour(k).name);
}

} // namespace zarnavel
