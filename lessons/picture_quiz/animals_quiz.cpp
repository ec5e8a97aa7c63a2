/*
 * Describes the animals quiz purely as data: the common frame and prompt, plus twenty-six picture
 * tiles at places set by hand.
 */
#include "lessons/picture_quiz/animals_quiz.h"

#include "lessons/picture/animal_words.h"

namespace zarnavel {

namespace {

// Three rows: items 1 to 9, 10 to 17 and 18 to 26.
constexpr std::array<Rect, 26> kPlaces{{
    {16, 416, 89, 89},  {120, 416, 89, 89}, {224, 416, 89, 89}, {328, 416, 89, 81}, {440, 416, 89, 89},
    {560, 424, 97, 89}, {688, 424, 89, 89}, {792, 416, 97, 97}, {904, 424, 89, 81}, {40, 528, 105, 89},
    {168, 528, 89, 81}, {288, 528, 81, 89}, {392, 528, 89, 81}, {512, 536, 97, 81}, {632, 536, 89, 81},
    {752, 536, 89, 81}, {864, 536, 97, 81}, {40, 648, 89, 81},  {152, 656, 73, 73}, {240, 656, 81, 73},
    {344, 656, 81, 73}, {448, 656, 81, 73}, {544, 648, 97, 89}, {664, 648, 89, 81}, {776, 648, 89, 81},
    {888, 648, 89, 81},
}};

} // namespace

PictureQuizMember animalsQuiz() {
    // Words and places are paired by position, so kPlaces must keep the order of kAnimalWords, and
    // the 26 given to frameConfig must change together with the table.
    return {.config = frameConfig("どうぶつトライ", "word1", kAnimalFolder, 26),
            .prompt = framePrompt(),
            .tiles = wordTiles(kAnimalWords, kPlaces)};
}

} // namespace zarnavel
