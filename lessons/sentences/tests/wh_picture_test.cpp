// The wh lessons' pictures show what their words say: the marks of what is asked, the days, dates and
// times named, and every count of things exactly.
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/wh_picture_rules.h"
#include "lessons/sentences/wh_lessons.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarnavel::testing {
namespace {

// Question pictures come first and answer pictures follow in the same order, so with 26 questions
// the answer to question 6 is picture 32.
const std::string& picture(const WhLesson& l, int n) {
    return sentencePicture(l.folder, n);
}

TEST(WhPictures, EachQuestionAndAnswerShowsWhatItsWordsSay) {
    for (const WhLesson& l : whLessons())
        for (int k = 1; k <= kWhQuestions; ++k) {
            SCOPED_TRACE(std::string(l.folder) + std::to_string(k) + ".jpg and " +
                         std::to_string(k + kWhQuestions));
            // Pictures are numbered from 1 but the rows from 0, hence k - 1.
            const WhLine &q = (*l.questions)[k - 1], &a = (*l.answers)[k - 1];
            expectShowsItsWords(picture(l, k), q.english, q.translation, true);
            expectShowsItsWords(picture(l, k + kWhQuestions), a.english, a.translation, false);
        }
}

TEST(WhPictures, AnAnswerThatCountsThingsDrawsThatManyAndSoDoesItsQuestion) {
    int counts = 0;
    for (const WhLesson& l : whLessons())
        for (int k = 1; k <= kWhQuestions; ++k) {
            std::string_view answer = (*l.answers)[k - 1].english;
            // A number is a count only before a plural noun that is no number itself: "three
            // thirty" and a closing "February 10" give none.
            for (int n : countsNamed(answer)) {
                ++counts;
                std::vector<int> drawn = countsDrawn(picture(l, k + kWhQuestions));
                EXPECT_NE(std::ranges::find(drawn, n), drawn.end()) << answer << " draws " << n;
                // A question's figure may be a single thing or the answered number. For thirty
                // balls, 1 and 30 pass and 12 fails.
                for (int asked : countsDrawn(picture(l, k)))
                    EXPECT_TRUE(asked == 1 || asked == n)
                        << (*l.questions)[k - 1].english << " shows " << asked << ", answered " << answer;
            }
        }
    // Without this floor the test would pass with nothing checked if countsNamed stopped finding
    // numbers.
    EXPECT_GE(counts, 2) << "nine candies and thirty balls are read as counts";
}

} // namespace
} // namespace zarnavel::testing
