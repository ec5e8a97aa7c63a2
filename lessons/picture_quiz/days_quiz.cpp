/*
 * Sets up the quiz on days, months and seasons as data, with a Japanese caption under each
 * picture. daysQuiz takes the common frame, replaces its layout, and then walks the word list and
 * kPlaces in step, adding one tile and one caption label per item.
 */
#include "lessons/picture_quiz/days_quiz.h"

#include "lessons/picture/day_words.h"

namespace zarnavel {

namespace {

// Only left and top are stored, because the tiles share one size and the labels another. The label
// number needs its own field as it does not always rise with the item: item 19 has Label25, but
// item 20 has Label29 and item 23 Label26.
struct DayPlace {
    std::pair<int, int> tile;
    int label; ///< the word label's number
    std::pair<int, int> labelPlace;
};

// The days, the months to August, then September to December and after a wider gap the seasons; the
// season labels are numbered the other way round.
constexpr std::array<DayPlace, 23> kPlaces{{
    {{88, 352}, 7, {88, 448}},    {{200, 352}, 8, {192, 448}},  {{312, 352}, 9, {304, 448}},
    {{424, 352}, 10, {416, 448}}, {{536, 352}, 11, {528, 448}}, {{648, 352}, 12, {640, 448}},
    {{760, 352}, 13, {752, 448}}, {{56, 488}, 14, {48, 584}},   {{168, 488}, 15, {160, 584}},
    {{280, 488}, 16, {272, 584}}, {{392, 488}, 17, {384, 584}}, {{504, 488}, 18, {496, 584}},
    {{616, 488}, 19, {608, 584}}, {{728, 488}, 20, {720, 584}}, {{840, 488}, 21, {832, 584}},
    {{72, 624}, 22, {72, 720}},   {{184, 624}, 23, {184, 720}}, {{296, 624}, 24, {288, 720}},
    {{408, 624}, 25, {408, 720}}, {{568, 624}, 29, {568, 720}}, {{680, 624}, 28, {680, 720}},
    {{792, 624}, 27, {792, 720}}, {{904, 624}, 26, {904, 720}},
}};

} // namespace

PictureQuizMember daysQuiz() {
    PictureQuizMember quiz{.config = frameConfig("ようびトライ", "word2", kDayFolder, 23),
                           .prompt = wordLabelRow({216, 264, 585, 73})};
    // This assigns a whole new layout, so a member not named here takes its default and not the
    // value frameConfig gave it.
    quiz.config.layout = {.feedbackBox = {360, 16, 245, 237},
                          .start = {80, 48, 105, 45},
                          .stop = Rect{80, 104, 105, 41},
                          .reset = {80, 160, 105, 41},
                          .voice = Rect{96, 224, 65, 65},
                          .tally = {.rightHeading = {696, 72, 57, 57},
                                    .rightCount = {768, 72, 89, 57},
                                    .wrongHeading = {688, 144, 73, 73},
                                    .wrongCount = {768, 152, 89, 57}},
                          .banner = {200, 32, 433, 137}};
    // item counts rows from 1 and kPlaces from 0, so item 8, the first of the second row, uses
    // kPlaces[7]. The 23 must match the table and the count given to frameConfig; item throws if k
    // runs past the word list.
    for (int k = 1; k <= 23; ++k) {
        const WordItem& word = item(kDayWords, k).word;
        const DayPlace& place = kPlaces[static_cast<size_t>(k - 1)];
        auto [left, top] = place.tile;
        quiz.tiles.push_back({word.english, {left, top, 89, 89}, wordPicture(word)});
        auto [labelLeft, labelTop] = place.labelPlace;
        quiz.extras.push_back(Label("Label" + std::to_string(place.label), labelLeft, labelTop, 105, 25)
                                  .text(std::string(word.japanese))
                                  .size(15.75)
                                  .centered()
                                  .back(kCaptionText));
    }
    return quiz;
}

} // namespace zarnavel
