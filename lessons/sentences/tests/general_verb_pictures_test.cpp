// The general-verb pictures show what their words say: who and whose, students, likes, has, goes or comes
// to, drives, the day, every day and after school, with the marks a child reads for them.
#include "art/arrangement_keys.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/picture_words.h"
#include "lessons/sentences/yes_no_drills.h"

#include <gtest/gtest.h>

namespace zarnavel::testing {
namespace {

using namespace marks;

constexpr int kSide = 241; // as the lessons show a sentence's picture

// A scene key's fields in the order its layout places them, the break between its lines among them.
std::vector<std::string> placedFields(const std::string& key) {
    std::vector<std::string> fields;
    for (size_t at = key.find('|'); at != std::string::npos;) {
        size_t end = key.find('|', at + 1);
        fields.push_back(key.substr(at + 1, end == std::string::npos ? end : end - at - 1));
        at = end;
    }
    return fields;
}

TEST(GeneralVerbPictures, EverySentenceOfTheLessonsAndTheDrillShowsItsWords) {
    int sentences = 0;
    for (const SentenceFolder& f : sentenceFolders()) {
        if (!f.folder.starts_with("\\ippan-")) continue;
        for (int k = 1; k <= 27; ++k, ++sentences) {
            const SentenceForm& statement = (*f.statements)[static_cast<size_t>(k - 1)];
            EXPECT_EQ(sentenceUnshown(statement.english, statement.translation, sentencePicture(f.folder, k)),
                      std::vector<std::string>{})
                << f.folder << k << ".jpg: " << statement.english;
        }
    }
    // The character a role item's child plays, whose "my" its question says.
    constexpr std::pair<std::string_view, std::string_view> kRoles[] = {{"メール", "Mail's"},
                                                                        {"ボブ", "Bob's"},
                                                                        {"リサ", "Lisa's"},
                                                                        {"ダニエル", "Daniel's"},
                                                                        {"はな", "Hana's"}};
    for (const YesNoDrill& d : yesNoDrills()) {
        if (d.folder != "\\ysippan\\") continue;
        for (int n = 1; n <= static_cast<int>(d.items->size()); ++n, ++sentences) {
            // A No item's picture shows what is true instead.
            const DrillItem& item = (*d.items)[static_cast<size_t>(n - 1)];
            const bool yes = item.trueStatement.empty();
            std::string shown(yes ? item.question : item.trueStatement);
            for (auto [role, owner] : kRoles)
                if (item.roleHint.find("、" + std::string(role) + "に") != std::string_view::npos)
                    if (size_t my = shown.find(" my "); my != std::string::npos)
                        shown.replace(my + 1, 2, owner);
            std::string_view japanese = yes ? item.japaneseQuestion : item.japaneseStatement;
            EXPECT_EQ(sentenceUnshown(shown, japanese, sentencePicture(d.folder, n)),
                      std::vector<std::string>{})
                << d.folder << n << ".jpg: " << shown;
        }
    }
    EXPECT_EQ(sentences, 27 + 27 + 28);
}

TEST(GeneralVerbPictures, TheWalkerOfGoesStandsFullSize) {
    // The walker carries the verb: in every sentence picture it is as big as the one who goes, a good part
    // of the picture's height at the size the lessons show it, never a small mark beside them.
    const std::string walkerField = fieldOf(walker());
    int walkers = 0;
    for (std::string_view folder : {"\\ippan-1\\", "\\ippan-2\\", "\\wh-1\\", "\\wh-2\\", "\\ysippan\\"}) {
        const int pictures = folder.starts_with("\\wh-") ? 52 : folder == "\\ysippan\\" ? 28 : 27;
        for (int k = 1; k <= pictures; ++k) {
            const std::string& key = sentencePicture(folder, k);
            const std::vector<std::string> fields = placedFields(key);
            const std::vector<art::FigurePlace> places = art::sceneLayout(key, kSide, kSide);
            for (size_t i = 0; i < fields.size() && i < places.size(); ++i) {
                if (fields[i].find(walkerField) == std::string::npos || fields[i].starts_with("owner"))
                    continue;
                ++walkers;
                EXPECT_EQ(fields[i], walkerField) << folder << k << ".jpg: the walker drawn small";
                EXPECT_GE(places[i].height, kSide * 0.25) << folder << k << ".jpg";
            }
        }
    }
    EXPECT_GT(walkers, 15);
}

// "I" is one child wherever a child stands for it, and the one who comes is the walker: the subject's mark
// stands beside the walker, so the hand at the place is someone waiting there, never the subject; cast
// members who come stand on the walker's line before it. The place they come to is drawn as large as the
// ones who come, never a small line under them.
TEST(GeneralVerbPictures, TheOneWhoComesIsTheWalkerAndIIsOneChild) {
    const std::string balloon = fieldOf(me()), pointer = fieldOf(you()), walking = fieldOf(walker());
    constexpr std::pair<std::string_view, int> kCast[] = {
        {"Mail", Mail}, {"Bob", Bob}, {"Lisa", Lisa}, {"Daniel", Daniel}, {"Hana", Hana}};
    int comes = 0;
    for (const SentenceFolder& f : sentenceFolders())
        for (int k = 1; k <= 27; ++k) {
            const SentenceForm& s = (*f.statements)[static_cast<size_t>(k - 1)];
            const std::string& key = sentencePicture(f.folder, k);
            const std::vector<std::string> figures = figuresOf(key);
            for (size_t i = 1; i < figures.size(); ++i)
                EXPECT_FALSE(figures[i] == balloon && figures[i - 1] == fieldOf(emoji("👦")))
                    << f.folder << k << ": I is the child 🧒, the boy 👦 is someone else";
            if (!saysPhrase(spacedWords(s.english), "come to")) continue;
            ++comes;
            SCOPED_TRACE(std::string(f.folder) + std::to_string(k) + ": " + std::string(s.english));
            const std::string subject = subjectOf(s.english);
            const std::vector<std::string> fields = placedFields(key);
            const size_t walker = static_cast<size_t>(std::ranges::find(fields, walking) - fields.begin());
            ASSERT_LT(walker, fields.size());
            if (subject == "i") {
                EXPECT_TRUE(walker + 1 < fields.size() && fields[walker + 1] == balloon);
            } else if (subject == "you") {
                EXPECT_TRUE(walker > 0 && fields[walker - 1] == pointer);
            }
            const std::vector<art::FigurePlace> places = art::sceneLayout(key, kSide, kSide);
            std::vector<size_t> coming{walker};
            const std::string_view who = s.english.substr(0, s.english.find(" come"));
            for (auto [name, member] : kCast) {
                if (who.find(name) == std::string_view::npos) continue;
                size_t i = walker;
                while (i > 0 && fields[i - 1] != "row" && fields[i - 1] != fieldOf(cast(member)) &&
                       fields[i - 1] != fieldOf(small(cast(member))))
                    --i;
                const bool onTheWalkersLine = i > 0 && fields[i - 1] != "row";
                EXPECT_TRUE(onTheWalkersLine) << name << " walks on the walker's line";
                if (onTheWalkersLine) coming.push_back(i - 1);
            }
            const auto place = std::ranges::find_if(
                fields, [](const std::string& f) { return f.find("👋") != std::string::npos; });
            ASSERT_NE(place, fields.end()) << "a hand waving at the place";
            for (size_t i : coming)
                EXPECT_GE(places[static_cast<size_t>(place - fields.begin())].height, places[i].height - 0.5)
                    << fields[i] << ": the place is drawn smaller than the one who comes";
        }
    EXPECT_EQ(comes, 3) << "I come to the park, you come to school, Bob and Daniel come to my house";
}

TEST(GeneralVerbPictures, TheRulesNameWhatAPictureLeavesOut) {
    struct Case {
        const char* sentence;
        std::string picture;
        std::vector<std::string> unshown;
        const char* japanese = "";
    };
    for (const Case& c : std::initializer_list<Case>{
             {"I come to the park.",
              scene({emoji("🏃"), me(), emoji("🏞️")}),
              {"comes to: the walker and a hand waving at the place"}},
             {"I have a piano.",
              scene({emoji("🧒"), me(), emoji("🎹")}),
              {"has: the open hands"},
              "わたしは、ピアノをもっています。"},
             {"I have a hamster.",
              scene({emoji("🧒"), me(), emoji("🐹")}),
              {},
              "わたしは、ハムスターをかっています。"},
             {"My father and mother like watching TV.",
              scene({emoji("👨"), emoji("👩"), emoji("📺")}),
              {"likes: the heart"}},
             {"The student has a ball.",
              scene({emoji("🧑‍🎓"), emoji("⚽")}),
              {"has: the open hands", "student: the people board's pupil with a school bag"},
              "せいとは、ボールをもっています。"},
             {"I have a violin.",
              art::arrangement("🎻 50 42 66;🤲 48 80 32"),
              {},
              "わたしは、バイオリンをもっています。"},
             {"Is this student Hiroshi?", scene({cast(art::kHiroshi), small(emoji("🏫"))}), {}},
             {"My old brother is a high school student.", scene({emoji("🏫"), oldBrother(), mine()}), {}},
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
              {"doesn't like: the broken heart", "cats: the two cat faces"}},
         })
        EXPECT_EQ(unshownWords(c.sentence, c.japanese, c.picture), c.unshown) << c.sentence;
    EXPECT_EQ(missingMarks("We play baseball.", scene({emoji("👫"), small(emoji("⚾"))})),
              std::vector<std::string>{"I"})
        << "we is I among others";
}

} // namespace
} // namespace zarnavel::testing
