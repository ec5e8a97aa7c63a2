/*
 * Supplies one quiz as plain data by joining a shared word list to a table of screen places.
 */
#include "lessons/picture_quiz/things_quiz.h"

#include "lessons/picture/thing_words.h"

namespace zarnavel {

namespace {

// Three rows: items 1 to 9, 10 to 17 and 18 to 24.
constexpr std::array<Rect, 24> kPlaces{{
    {16, 416, 89, 89},   {120, 416, 89, 89},  {224, 416, 89, 89}, {328, 416, 89, 81},  {440, 416, 89, 89},
    {560, 424, 97, 89},  {688, 424, 89, 89},  {792, 416, 97, 97}, {904, 424, 89, 81},  {40, 528, 105, 89},
    {168, 528, 89, 81},  {288, 528, 81, 89},  {392, 528, 89, 81}, {512, 536, 97, 81},  {632, 536, 105, 81},
    {752, 536, 89, 81},  {864, 536, 97, 81},  {56, 640, 113, 89}, {184, 648, 105, 81}, {312, 648, 97, 81},
    {432, 648, 113, 81}, {576, 648, 105, 81}, {704, 648, 97, 89}, {824, 648, 89, 81},
}};

} // namespace

// Word i gets place i, so the order of kPlaces decides which tile answers which item. wordTiles()
// takes one size for both arrays, so lists of different lengths do not compile. No extras are
// given, which leaves that list empty.
PictureQuizMember thingsQuiz() {
    return {.config = frameConfig("ものトライ", "word1", kThingFolder, 24),
            .prompt = framePrompt(),
            .tiles = wordTiles(kThingWords, kPlaces)};
}

} // namespace zarnavel
