/*
 * Builds the data for one quiz by joining a table of positions with the texts and columns of the
 * short replies. repliesQuiz starts from the shared frame layout, moves the few parts that differ,
 * then walks the replies once, adding for each a tile to click and a meaning label below it. The
 * table's order is the reply order, so a row must stay at its reply's place.
 */
#include "lessons/picture_quiz/replies_quiz.h"

#include "lessons/phrases/short_replies.h"

namespace zarnavel {

namespace {

struct ReplyPlace {
    std::pair<int, int> button;
    // Numbered apart from the replies, so it is stored: reply 1 has Label15, while reply 7 happens
    // to have Label7.
    int label; ///< the meaning label's number
    std::pair<int, int> labelPlace;
    int labelWidth;
};

// Three rows of nine; each meaning label stands 56 pixels below its button's top.
constexpr std::array<ReplyPlace, kShortReplyCount> kPlaces{{
    {{32, 360}, 15, {8, 416}, 97},     {{144, 360}, 14, {120, 416}, 97},  {{264, 360}, 13, {240, 416}, 97},
    {{384, 360}, 12, {360, 416}, 97},  {{496, 360}, 11, {472, 416}, 97},  {{600, 360}, 10, {584, 416}, 89},
    {{704, 360}, 7, {688, 416}, 89},   {{824, 360}, 8, {792, 416}, 113},  {{936, 360}, 9, {920, 416}, 89},
    {{32, 496}, 24, {8, 552}, 97},     {{136, 496}, 23, {128, 552}, 89},  {{264, 496}, 22, {232, 552}, 113},
    {{384, 496}, 21, {360, 552}, 89},  {{496, 496}, 20, {472, 552}, 97},  {{600, 496}, 19, {584, 552}, 89},
    {{712, 496}, 16, {688, 552}, 105}, {{824, 496}, 17, {808, 552}, 89},  {{936, 496}, 18, {920, 552}, 89},
    {{32, 632}, 33, {8, 688}, 97},     {{144, 632}, 32, {128, 688}, 89},  {{264, 632}, 31, {224, 688}, 129},
    {{376, 632}, 30, {368, 688}, 89},  {{496, 632}, 29, {472, 688}, 89},  {{600, 632}, 28, {576, 688}, 89},
    {{712, 632}, 25, {680, 688}, 97},  {{824, 632}, 26, {784, 688}, 121}, {{936, 632}, 27, {912, 688}, 97},
}};

// The high byte is blue and the low byte red: 0x00C0FFFF is full red and green with a little less
// blue.
constexpr Color kPaleYellow = 0x00C0FFFF;
constexpr Color kPaleCyan = 0x00FFFFC0;

// Image27 is the feedback box, so the last reply's button is Image33.
std::string replyButton(int n) {
    return "Image" + std::to_string(n == kShortReplyCount ? 33 : n);
}

} // namespace

PictureQuizMember repliesQuiz() {
    PictureQuizMember quiz{.config = {.id = "こたえるトライ",
                                      .parent = "えいご",
                                      .itemCount = kShortReplyCount,
                                      .promptFolder = "\\kotaeru\\",
                                      .answerTime = 7000,
                                      .tileName = &replyButton,
                                      .layout = frameLayout()},
                           .prompt = wordLabelRow({192, 272, 609, 73})};
    // A reference, so the changes below land in the quiz that is returned.
    QuizLayout& l = quiz.config.layout;
    l.feedbackBox = {336, 24, 277, 237};
    l.tally.wrongHeading.top = 160;
    l.tally.wrongCount.top = 168;
    l.banner = {184, 32, 433, 137};
    for (int n = 1; n <= kShortReplyCount; ++n) {
        const ReplyPlace& place = kPlaces[static_cast<size_t>(n - 1)];
        auto [left, top] = place.button;
        quiz.tiles.push_back(
            {shortReply(n).english, {left, top, 49, 49}, replyColourFaceKey(replyColumn(n))});
        auto [labelLeft, labelTop] = place.labelPlace;
        // The label's colour goes by the parity of its column: reply 14, fifth in its row, gets
        // yellow and reply 2 cyan.
        quiz.extras.push_back(
            Label("Label" + std::to_string(place.label), labelLeft, labelTop, place.labelWidth, 65)
                .text(std::string(shortReply(n).japanese))
                .size(20.25)
                .centered()
                .fore(kWindowText)
                .back(replyColumn(n) % 2 == 1 ? kPaleYellow : kPaleCyan));
    }
    return quiz;
}

} // namespace zarnavel
