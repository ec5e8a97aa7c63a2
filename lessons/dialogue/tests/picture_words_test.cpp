// The quizzes' pictures and the conversations' illustrations draw the words that every folder draws with one
// mark: the open hands where someone has a thing, the people board's pupil for a student, and in a quiz the
// owner of each possessive.
#include "lessons/dialogue/tests/worded_pictures.h"
#include "lessons/sentences/tests/picture_words.h"

#include <gtest/gtest.h>

namespace zarnavel::testing {
namespace {

TEST(DialoguePictureWords, EachPictureShowsWhatItsLinesSayIsHeldWhoseItIsAndItsStudents) {
    int held = 0, owned = 0;
    for (const auto& [name, p] : wordedDialoguePictures())
        for (const WordedLine& line : p.lines) {
            SCOPED_TRACE(name + ": " + std::string(line.english) + " / " + std::string(line.japanese));
            EXPECT_EQ(unshownHoldingAndStudents(line.english, line.japanese, p.key),
                      std::vector<std::string>{});
            held += line.japanese.find("もって") != std::string_view::npos;
            // A conversation's my and your are its two speakers, who stand beside the illustration.
            if (p.conversation) continue;
            EXPECT_EQ(missingOwners(line.english, p.key), std::vector<std::string>{});
            owned += line.english.find("'s") != std::string_view::npos;
        }
    EXPECT_GE(held, 4) << "the lines that say someone has a thing are found";
    EXPECT_GE(owned, 10) << "the quiz lines that name an owner are found";
}

} // namespace
} // namespace zarnavel::testing
