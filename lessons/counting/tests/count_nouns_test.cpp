// The count nouns' rules over every noun and count, against the sentences the course gives in full.
#include "lessons/charts/tile_board.h"
#include "lessons/counting/count_nouns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel {
namespace {

using Strings = std::vector<std::string>;

// One row for noun n and count k. The expected texts are written out in full and not joined from
// the tables, so a wrong plural, article or Japanese counter in count_nouns shows up here.
struct Counted {
    int n, k;
    const char* phrase;   ///< countedPhrase, none for zero
    const char* japanese; ///< japaneseCountedPhrase, none for zero
    const char* board;    ///< the same in the counting board's style
    const char* answer;   ///< howManyAnswer
};

// clang-format off
constexpr Counted kCounted[] = {
    {1, 0, "", "", "", "No rabbits."},
    {1, 1, "a rabbit", "１わのうさぎ", "１わのうさぎ", "It's a rabbit."},
    {1, 2, "two rabbits", "２わのうさぎ", "２わのうさぎ", "They're two rabbits."},
    {1, 3, "three rabbits", "３わのうさぎ", "３わのうさぎ", "They're three rabbits."},
    {1, 4, "four rabbits", "４わのうさぎ", "４わのうさぎ", "They're four rabbits."},
    {1, 5, "five rabbits", "５わのうさぎ", "５わのうさぎ", "They're five rabbits."},
    {1, 6, "six rabbits", "６わのうさぎ", "６わのうさぎ", "They're six rabbits."},
    {1, 7, "seven rabbits", "７わのうさぎ", "７わのうさぎ", "They're seven rabbits."},
    {1, 8, "eight rabbits", "８わのうさぎ", "８わのうさぎ", "They're eight rabbits."},
    {1, 9, "nine rabbits", "９わのうさぎ", "９わのうさぎ", "They're nine rabbits."},
    {1, 10, "ten rabbits", "１０わのうさぎ", "１０わのうさぎ", "They're ten rabbits."},
    {2, 0, "", "", "", "No books."},
    {2, 1, "a book", "１さつのほん", "１さつのほん", "It's a book."},
    {2, 2, "two books", "２さつのほん", "２さつのほん", "They're two books."},
    {2, 3, "three books", "３さつのほん", "３さつのほん", "They're three books."},
    {2, 4, "four books", "４さつのほん", "４さつのほん", "They're four books."},
    {2, 5, "five books", "５さつのほん", "５さつのほん", "They're five books."},
    {2, 6, "six books", "６さつのほん", "６さつのほん", "They're six books."},
    {2, 7, "seven books", "７さつのほん", "７さつのほん", "They're seven books."},
    {2, 8, "eight books", "８さつのほん", "８さつのほん", "They're eight books."},
    {2, 9, "nine books", "９さつのほん", "９さつのほん", "They're nine books."},
    {2, 10, "ten books", "１０さつのほん", "１０さつのほん", "They're ten books."},
    {3, 0, "", "", "", "No carrots."},
    {3, 1, "a carrot", "１ぽんのにんじん", "１ぽんのにんじん", "It's a carrot."},
    {3, 2, "two carrots", "２ほんのにんじん", "２ほんのにんじん", "They're two carrots."},
    {3, 3, "three carrots", "３ぼんのにんじん", "３ぼんのにんじん", "They're three carrots."},
    {3, 4, "four carrots", "４ほんのにんじん", "４ほんのにんじん", "They're four carrots."},
    {3, 5, "five carrots", "５ほんのにんじん", "５ほんのにんじん", "They're five carrots."},
    {3, 6, "six carrots", "６ぽんのにんじん", "６ぽんのにんじん", "They're six carrots."},
    {3, 7, "seven carrots", "７ほんのにんじん", "７ほんのにんじん", "They're seven carrots."},
    {3, 8, "eight carrots", "８ぽんのにんじん", "８ぽんのにんじん", "They're eight carrots."},
    {3, 9, "nine carrots", "９ほんのにんじん", "９ほんのにんじん", "They're nine carrots."},
    {3, 10, "ten carrots", "１０ぽんのにんじん", "１０ぽんのにんじん", "They're ten carrots."},
    {4, 0, "", "", "", "No apples."},
    {4, 1, "an apple", "１このりんご", "１つのりんご", "It's an apple."},
    {4, 2, "two apples", "２このりんご", "２つのりんご", "They're two apples."},
    {4, 3, "three apples", "３このりんご", "３つのりんご", "They're three apples."},
    {4, 4, "four apples", "４このりんご", "４つのりんご", "They're four apples."},
    {4, 5, "five apples", "５このりんご", "５つのりんご", "They're five apples."},
    {4, 6, "six apples", "６このりんご", "６つのりんご", "They're six apples."},
    {4, 7, "seven apples", "７このりんご", "７つのりんご", "They're seven apples."},
    {4, 8, "eight apples", "８このりんご", "８つのりんご", "They're eight apples."},
    {4, 9, "nine apples", "９このりんご", "９つのりんご", "They're nine apples."},
    {4, 10, "ten apples", "１０このりんご", "１０このりんご", "They're ten apples."},
    {5, 0, "", "", "", "No candies."},
    {5, 1, "a candy", "１このキャンディー", "１つのキャンディー", "It's a candy."},
    {5, 2, "two candies", "２このキャンディー", "２つのキャンディー", "They're two candies."},
    {5, 3, "three candies", "３このキャンディー", "３つのキャンディー", "They're three candies."},
    {5, 4, "four candies", "４このキャンディー", "４つのキャンディー", "They're four candies."},
    {5, 5, "five candies", "５このキャンディー", "５つのキャンディー", "They're five candies."},
    {5, 6, "six candies", "６このキャンディー", "６つのキャンディー", "They're six candies."},
    {5, 7, "seven candies", "７このキャンディー", "７つのキャンディー", "They're seven candies."},
    {5, 8, "eight candies", "８このキャンディー", "８つのキャンディー", "They're eight candies."},
    {5, 9, "nine candies", "９このキャンディー", "９つのキャンディー", "They're nine candies."},
    {5, 10, "ten candies", "１０このキャンディー", "１０このキャンディー", "They're ten candies."},
    {6, 0, "", "", "", "No mice."},
    {6, 1, "a mouse", "１ぴきのねずみ", "１ぴきのねずみ", "It's a mouse."},
    {6, 2, "two mice", "２ひきのねずみ", "２ひきのねずみ", "They're two mice."},
    {6, 3, "three mice", "３びきのねずみ", "３びきのねずみ", "They're three mice."},
    {6, 4, "four mice", "４ひきのねずみ", "４ひきのねずみ", "They're four mice."},
    {6, 5, "five mice", "５ひきのねずみ", "５ひきのねずみ", "They're five mice."},
    {6, 6, "six mice", "６ぴきのねずみ", "６ぴきのねずみ", "They're six mice."},
    {6, 7, "seven mice", "７ひきのねずみ", "７ひきのねずみ", "They're seven mice."},
    {6, 8, "eight mice", "８ぴきのねずみ", "８ぴきのねずみ", "They're eight mice."},
    {6, 9, "nine mice", "９ひきのねずみ", "９ひきのねずみ", "They're nine mice."},
    {6, 10, "ten mice", "１０ぴきのねずみ", "１０ぴきのねずみ", "They're ten mice."},
};
// clang-format on

TEST(CountNouns, EveryNounAndCountJoinsIntoItsPhrasesAnswerAndRecordings) {
    // Six nouns with eleven counts each, 0 to 10, make 66. Without this check a dropped row would
    // pass unnoticed, as the loop tests just the rows it finds.
    ASSERT_EQ(std::size(kCounted), 66u);
    for (const Counted& c : kCounted) {
        // Names the noun and the count in a failure, such as "4 10" for ten apples.
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.k));
        // Tested before the branch for zero, since "No rabbits." is an answer like the others even
        // though zero has no counted phrase.
        EXPECT_EQ(howManyAnswer(c.n, c.k), c.answer);
        // The plurals are recordings 11 to 16, one for each noun: rabbits are 10 + 1 = 11 and mice
        // 10 + 6 = 16. Both zero and the counts from 2 up end with this recording.
        std::string plural = numberedFile("\\ikutsu\\", 10 + c.n, ".wav");
        // Zero is said in two parts, "No" and the plural. Its phrase columns in the table are
        // blank, so the loop goes on before they would be compared.
        if (c.k == 0) {
            EXPECT_EQ(answerSounds(c.n, c.k), (Strings{"\\ikutsu\\no.wav", plural}));
            continue;
        }
        EXPECT_EQ(countedPhrase(c.n, c.k), c.phrase);
        // In this style the counter's sound changes with the number: carrots take ぽん at 1, 6, 8
        // and 10, ぼん at 3 and ほん elsewhere, and mice follow the same pattern with ぴき, びき and ひき.
        EXPECT_EQ(japaneseCountedPhrase(c.n, c.k), c.japanese);
        // The third argument asks for the board's style, which differs for apples and candies
        // alone: 1 to 9 take つ in place of こ, while ten stays １０こ. So １このりんご becomes １つのりんご.
        EXPECT_EQ(japaneseCountedPhrase(c.n, c.k, true), c.board);
        // One has no number recording: "It's" is followed by the noun with its article, recordings
        // 17 to 22, so an apple is 16 + 4 = 20. From 2 up there are three parts: "They're", the
        // number under its own figure, and the plural.
        if (c.k == 1)
            EXPECT_EQ(answerSounds(c.n, c.k),
                      (Strings{"\\korenani\\itis.wav", numberedFile("\\ikutsu\\", 16 + c.n, ".wav")}));
        else
            EXPECT_EQ(answerSounds(c.n, c.k),
                      (Strings{"\\ikutsu\\25.wav", numberedFile("\\ikutsu\\", c.k, ".wav"), plural}));
    }
}

TEST(CountNouns, TheQuestionNamesThePluralAndTheTablesHoldEveryFileOfTheirNoun) {
    // The three lists below follow the order of the noun numbers, rabbits first and mice last, so
    // a noun that changes place in the table must change place here as well.
    const Strings questions{"How many rabbits?", "How many books?",   "How many carrots?",
                            "How many apples?",  "How many candies?", "How many mice?"};
    const Strings faces{"usagi", "hon", "ninjin", "ringo", "ame", "nezumi"};
    // The items are pictures from other folders, used under their own numbers there: the carrot is
    // food 26 and the candy food 16, as in the shop's price list.
    const Strings items{"\\doubutu\\1.jpg", "\\mono\\5.jpg",      "\\tabemono\\26.jpg",
                        "\\abcmono\\1.jpg", "\\tabemono\\16.jpg", "\\doubutu\\12.jpg"};
    // Nouns count from 1 and the lists from 0. A further noun needs an entry in each list first,
    // because [] on a vector does not check its index.
    for (int n = 1; n <= kCountNouns; ++n) {
        SCOPED_TRACE(n);
        const CountNoun& noun = countNoun(n);
        EXPECT_EQ(howManyQuestion(n), questions[n - 1]);
        const std::string face = "\\ikutsu\\" + faces[n - 1];
        EXPECT_EQ(noun.buttonPicture, face + ".jpg");
        EXPECT_EQ(noun.pressedPicture, face + "on.jpg");
        EXPECT_EQ(noun.itemPicture, items[n - 1]);
        // The quiz pictures are numbered like the nouns. They share their folder and numbers with
        // recordings and differ from those by the extension, as 2.jpg and 2.wav do.
        EXPECT_EQ(noun.quizPicture, numberedFile("\\ikutsu\\", n, ".jpg"));
    }
    EXPECT_EQ(countWord(1).numberSound, "") << "one is said by the noun's singular";
    // 7 and 11 are the first values past the six nouns and the count of ten. Both lookups throw,
    // so a wrong number cannot fetch a neighbour's words.
    EXPECT_THROW(countNoun(7), std::out_of_range);
    EXPECT_THROW(countedPhrase(1, 11), std::out_of_range);
}

} // namespace
} // namespace zarnavel
