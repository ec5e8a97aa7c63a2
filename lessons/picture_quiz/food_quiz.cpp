/*
 * Describes the food quiz as data: the common frame and prompt, twenty-six tiles at places set by
 * hand, and one change to the banner.
 */
#include "lessons/picture_quiz/food_quiz.h"

#include "lessons/picture/food_words.h"

namespace zarnavel {

namespace {

// Three rows: items 1 to 9, 10 to 17 and 18 to 26.
constexpr std::array<Rect, 26> kPlaces{{
    {16, 416, 89, 89},  {120, 416, 89, 89}, {224, 416, 89, 89}, {328, 416, 89, 81}, {440, 416, 89, 89},
    {560, 424, 97, 89}, {688, 424, 89, 89}, {792, 416, 97, 97}, {904, 424, 89, 81}, {40, 528, 89, 89},
    {160, 528, 89, 81}, {272, 528, 97, 89}, {392, 528, 89, 81}, {512, 536, 97, 81}, {632, 536, 89, 81},
    {752, 536, 89, 81}, {864, 536, 97, 81}, {16, 648, 89, 81},  {128, 648, 81, 81}, {224, 640, 97, 89},
    {336, 640, 89, 89}, {440, 640, 89, 89}, {544, 648, 97, 89}, {664, 648, 89, 81}, {776, 648, 89, 81},
    {888, 648, 89, 81},
}};

} // namespace

PictureQuizMember foodQuiz() {
    // Kept in a variable so that banner.left can be changed after frameConfig has filled in the
    // layout; the other layout values stay as the frame set them. kPlaces must follow the order of
    // kFoodWords.
    PictureQuizMember quiz{.config = frameConfig("たべものトライ", "word1", kFoodFolder, 26),
                           .prompt = framePrompt(),
                           .tiles = wordTiles(kFoodWords, kPlaces)};
    // "Good!" and "Bad!" begin further left here.
    quiz.config.layout.banner.left = 200;
    return quiz;
}

} // namespace zarnavel
