// The be-verb pictures show who their words say and whose: the I mark exactly where the words say I, the
// pointer for you, this and that, a thing over there for that, and the owner of each my, your, our and 's.
#include "lessons/picture/thing_words.h"
#include "lessons/sentences/be1_rows.h"
#include "lessons/sentences/be2_rows.h"
#include "lessons/sentences/betry_rows.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/picture_words.h"
#include "lessons/sentences/wh_lessons.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarnavel::testing {
namespace {

TEST(PictureWords, TheRuleFindsAMissingOrAStrayMark) {
    using namespace marks;
    EXPECT_TRUE(missingMarks("This is my dog.", scene({you(), emoji("🐕"), mine()})).empty());
    EXPECT_EQ(missingMarks("This is my dog.", scene({you(), emoji("🐕")})),
              (std::vector<std::string>{"my", "an owner for each possessive"}));
    EXPECT_EQ(missingMarks("This is your dog.", scene({you(), emoji("🐕"), mine()})),
              (std::vector<std::string>{"your"}));
    EXPECT_EQ(missingMarks("She is Mail.", scene({cast(Mail), me()})), (std::vector<std::string>{"I"}));
    EXPECT_EQ(missingMarks("That is a cat.", scene({you(), emoji("🐈")})),
              (std::vector<std::string>{"that over there"}));
    EXPECT_EQ(missingMarks("That is my mother's car.", scene({you(), far(emoji("🚗")), far(mine())})),
              (std::vector<std::string>{"an owner for each possessive"}));
    EXPECT_EQ(missingMarks("It is Bob's bag.", scene({emoji("👜"), whose({cast(Hana)})})),
              (std::vector<std::string>{"Bob's"}));
    // The owners alone, as the wh lessons and the quizzes read them.
    EXPECT_EQ(missingOwners("It is mine.", scene({emoji("☂️"), me()})),
              (std::vector<std::string>{"mine", "an owner for each possessive"}));
    EXPECT_EQ(
        missingOwners("He is our friend Bob.", scene({cast(Bob), small(emoji("🤝")), emoji("🧒", 2)})),
        (std::vector<std::string>{"our", "an owner for each possessive"}));
    EXPECT_EQ(missingOwners("He goes to Hiroshi's house.", scene({emoji("🏠"), small(cast(art::kHiroshi))})),
              (std::vector<std::string>{"Hiroshi's", "an owner for each possessive"}));
    EXPECT_TRUE(
        missingOwners("They are in Bob's pocket.", scene({art::arranged("cast 2 36 50 100;🍬 51 80 18")}))
            .empty())
        << "a pocket is drawn on its owner";
}

TEST(PictureWords, AnOwnerPointsAtWhatItOwnsAndNotAtAMarkBesideIt) {
    using namespace marks;
    struct Case {
        const char* sentence;
        std::string picture;
        std::vector<std::string> missing;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"I am your teacher.", scene({yours(Right), emoji("🧑‍🏫"), me()}), {}},
             {"I am your teacher.",
              scene({emoji("🧑‍🏫"), me(), yours()}),
              {"an owner pointing at a mark"}},
             {"My grandfather is kind.",
              scene({emoji("👴"), small(emoji("❤️")), mine()}),
              {"an owner pointing at a mark"}},
             {"He is my friend.",
              scene({emoji("👦"), small(emoji("🤝")), mine()}),
              {"an owner pointing at a mark"}},
             {"They are my father and mother.", scene({father(), mine(Both), mother()}), {}},
             {"That is my mother's computer.",
              scene({you(), far(emoji("💻"))}, {whose({mother()}), mine()}),
              {}},
             // A drill's child playing Hana is the one pointed at: her father is "your father".
             {"Does your father drive the car?", scene({fatherDriving(), whose({you(), cast(Hana)})}), {}},
             {"My name is Hana.", scene({cast(Hana, Talking), me(), small(emoji("📛"))}), {}},
             {"My name is Hana.", scene({cast(Hana), small(emoji("📛"))}), {"I"}},
         })
        EXPECT_EQ(missingMarks(c.sentence, c.picture), c.missing) << c.sentence;
}

// The sentence lessons show each sentence's picture on a button of 97 pixels, the wh lessons each question's:
// there an owner stays big enough to tell my from your, mother from father, and the three of "our".
TEST(PictureWords, EveryOwnerOnAButtonIsBigEnoughToTellWhoItIs) {
    constexpr int kButton = 97, kOwnerHeight = 16;
    std::vector<std::pair<std::string, std::string>> buttons;
    for (const SentenceFolder& f : sentenceFolders())
        for (int k = 1; k <= 27; ++k)
            buttons.emplace_back(std::string(f.folder) + std::to_string(k), sentencePicture(f.folder, k));
    for (const WhLesson& l : whLessons())
        for (int k = 1; k <= kWhQuestions; ++k)
            buttons.emplace_back(std::string(l.folder) + std::to_string(k), sentencePicture(l.folder, k));
    int owners = 0;
    for (const auto& [name, key] : buttons)
        for (int height : ownerHeights(key, kButton)) {
            ++owners;
            EXPECT_GE(height, kOwnerHeight) << name << ".jpg";
        }
    EXPECT_GE(owners, 30) << "the button pictures' owners are found";
}

TEST(PictureWords, EveryBeVerbSentenceAndDrillItemShowsWhoAndWhoseAndItsStudents) {
    for (auto [folder, rows] : {std::pair{"\\be-1\\", &be1::kStatements}, {"\\be-2\\", &be2::kStatements}})
        for (int k = 1; k <= 27; ++k) {
            const SentenceForm& s = (*rows)[static_cast<size_t>(k - 1)];
            EXPECT_EQ(sentenceUnshown(s.english, s.translation, sentencePicture(folder, k)),
                      std::vector<std::string>{})
                << folder << k << " " << s.english;
        }
    // A drill's picture shows what is true: the question on a Yes item, the true statement on a No item. A
    // role item's is the character's own answer, said as I: "Are you Bob?" shows Bob saying "I am Bob."
    for (int n = 1; n <= 28; ++n) {
        const DrillItem& item = betry::kItems[static_cast<size_t>(n - 1)];
        const bool yes = item.trueStatement.empty();
        std::string english(yes ? item.question : item.trueStatement);
        if (yes && !item.roleHint.empty()) {
            ASSERT_TRUE(english.starts_with("Are you ")) << n;
            english.replace(0, std::string_view("Are you").size(), "I am");
        }
        std::string_view japanese = yes ? item.japaneseQuestion : item.japaneseStatement;
        EXPECT_EQ(sentenceUnshown(english, japanese, sentencePicture("\\betry\\", n)),
                  std::vector<std::string>{})
            << "betry " << n << " " << english;
    }
}

TEST(PictureWords, ADollIsTheThingsBoardsOneDoll) {
    // The lesson that teaches "it" for one thing draws one doll, the one the things board draws.
    const std::string doll = fieldOf(marks::boardPicture(kThingWords, "doll"));
    int dolls = 0;
    for (auto [folder, rows] : {std::pair{"\\be-1\\", &be1::kStatements}, {"\\be-2\\", &be2::kStatements}})
        for (int k = 1; k <= 27; ++k) {
            const std::vector<std::string> words = wordsOf((*rows)[static_cast<size_t>(k - 1)].english);
            if (std::ranges::count(words, "doll") == 0) continue;
            ++dolls;
            EXPECT_EQ(std::ranges::count(figuresOf(sentencePicture(folder, k)), doll), 1) << folder << k;
        }
    EXPECT_GT(dolls, 0);
}

TEST(PictureWords, ThisAndThatOfADrillQuestionPointAtItsThing) {
    for (int n = 1; n <= 28; ++n) {
        const std::vector<std::string> words = wordsOf(betry::kItems[static_cast<size_t>(n - 1)].question);
        const std::vector<std::string> figures = figuresOf(sentencePicture("\\betry\\", n));
        if (std::ranges::count(words, "this") + std::ranges::count(words, "that") > 0) {
            EXPECT_EQ(figures.front(), fieldOf(marks::you())) << "betry " << n;
        }
    }
}

// The same thing here and over there, at the size each screen shows it: over there it stands higher, smaller
// and farther from the finger, even where its owners fill a line below it.
TEST(PictureWords, AThingOverThereReadsAsFartherOffThanTheSameThingHere) {
    struct Pair {
        const char* what;
        std::string here, there;
        int side;
    };
    const std::string hanasBag = sentencePicture("\\be-2\\", 7), sistersBag = sentencePicture("\\be-2\\", 14);
    for (const Pair& p :
         {Pair{"be-2 7 and 14 on their buttons: Hana's bag, your sister's bag", hanasBag, sistersBag, 97},
          Pair{"be-2 7 and 14 in the large frame", hanasBag, sistersBag, 241}})
        EXPECT_EQ(unlikeOverThere(p.here, p.there, p.side), std::vector<std::string>{}) << p.what;
}

TEST(PictureWords, ARecordingOfASentenceFolderShowsItsSentencesPicture) {
    EXPECT_EQ(sentencePictureOf("\\be-2\\5.wav"), sentencePicture("\\be-2\\", 5));
    EXPECT_EQ(sentencePictureOf("\\be-2\\59.wav"), sentencePicture("\\be-2\\", 5)) << "its negative";
    EXPECT_EQ(sentencePictureOf("\\be-1\\36.wav"), sentencePicture("\\be-1\\", 9)) << "its question";
    EXPECT_EQ(sentencePictureOf("\\ippan-2\\81.wav"), sentencePicture("\\ippan-2\\", 27));
    for (const char* other : {"\\be-2\\82.wav", "\\be-1\\0.wav", "\\betry\\1.wav", "\\be-1\\1.jpg", ""})
        EXPECT_THROW(sentencePictureOf(other), std::invalid_argument) << other;
}

} // namespace
} // namespace zarnavel::testing
