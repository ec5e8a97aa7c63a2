// The general-verb pictures show what their words say: who and whose, students, likes, goes or comes to,
// drives, the day, every day and after school, with the marks a child reads for them.
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/picture_words.h"
#include "lessons/sentences/yes_no_drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace zarnavel::testing {
namespace {

using namespace marks;

/// Both rules' findings: who and whose, then the verbs and the times.
std::vector<std::string> unshown(std::string_view english, std::string_view picture) {
    std::vector<std::string> all = missingMarks(english, picture);
    std::ranges::copy(unshownWords(english, picture), std::back_inserter(all));
    return all;
}

TEST(GeneralVerbPictures, EverySentenceOfTheLessonsAndTheDrillShowsItsWords) {
    int sentences = 0;
    for (const SentenceFolder& f : sentenceFolders()) {
        if (!f.folder.starts_with("\\ippan-")) continue;
        for (int k = 1; k <= 27; ++k, ++sentences) {
            std::string_view english = (*f.statements)[static_cast<size_t>(k - 1)].english;
            EXPECT_EQ(unshown(english, sentencePicture(f.folder, k)), std::vector<std::string>{})
                << f.folder << k << ".jpg: " << english;
        }
    }
    for (const YesNoDrill& d : yesNoDrills()) {
        if (d.folder != "\\ysippan\\") continue;
        for (int n = 1; n <= static_cast<int>(d.items->size()); ++n, ++sentences) {
            // A No item's picture shows what is true instead.
            const DrillItem& item = (*d.items)[static_cast<size_t>(n - 1)];
            std::string_view shown = item.trueStatement.empty() ? item.question : item.trueStatement;
            EXPECT_EQ(unshown(shown, sentencePicture(d.folder, n)), std::vector<std::string>{})
                << d.folder << n << ".jpg: " << shown;
        }
    }
    EXPECT_EQ(sentences, 27 + 27 + 28);
}

TEST(GeneralVerbPictures, TheRulesNameWhatAPictureLeavesOut) {
    struct Case {
        const char* sentence;
        std::string picture;
        std::vector<std::string> unshown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"I come to the park.",
              scene({emoji("🏃"), me(), emoji("🏞️")}),
              {"comes to: the runner facing the place"}},
             {"My father and mother like watching TV.",
              scene({emoji("👨"), emoji("👩"), emoji("📺")}),
              {"likes: the heart"}},
             {"The student has a ball.",
              scene({emoji("🧑‍🎓"), emoji("⚽")}),
              {"student: the people board's pupil with a school bag"}},
             {"Do you play baseball after school?",
              scene({you(), emoji("⚾"), emoji("🏫")}),
              {"after school: the school at sunset, only then"}},
             {"She speaks English at school.",
              scene({emoji("👩"), emoji("🇬🇧"), afterSchool()}),
              {"after school: the school at sunset, only then"}},
             {"I go to school on Saturdays.",
              scene({walker(), emoji("🏫"), onDay("Sunday")}),
              {"Sunday: its calendar leaf, only then", "Saturday: its calendar leaf, only then"}},
             {"Your father drives the car.", scene({emoji("👨"), emoji("🚗")}), {"drives: a driver"}},
             {"You eat bread and rice every day.",
              scene({you(), emoji("🍞"), emoji("🍚")}),
              {"every day: the board's every-day picture, only then"}},
             {"I don't like cats.",
              scene({emoji("🧒"), me(), liking(), emoji("🐈")}),
              {"doesn't like: the broken heart"}},
         })
        EXPECT_EQ(unshownWords(c.sentence, c.picture), c.unshown) << c.sentence;
    EXPECT_EQ(missingMarks("We play baseball.", scene({emoji("👫"), small(emoji("⚾"))})),
              std::vector<std::string>{"I"})
        << "we is I among others";
}

} // namespace
} // namespace zarnavel::testing
