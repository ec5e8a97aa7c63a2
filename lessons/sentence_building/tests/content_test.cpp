// The four screens' content: every item built right earns its star and its model sentence, a sample of rows
// as the slots show them, and the asset files the screens load.
#include "lessons/charts/abc_words.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentence_building/general_verb_builder.h"
#include "lessons/sentence_building/sentence_building_assets.h"
#include "lessons/sentence_building/tests/builder_fixture.h"
#include "lessons/sentence_building/wh_builder.h"
#include "lessons/sentence_building/word_speller.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/picture_words.h"
#include "shell/shared_assets.h"

#include <algorithm>
#include <set>

namespace zarnavel::testing {
namespace {

// Ties each builder's id to the menu that opens it and to the button to click there. The tests
// loop over kScreens, so a builder without a row here goes unchecked by them, while menu and
// menuButton matter only to the test that walks in from the menus.
struct BuilderScreen {
    const char* id;
    const char* menu;
    const char* menuButton;
};
constexpr BuilderScreen kScreens[] = {{"ビーかく", "ビーどうし", "Image10"},
                                      {"いっぱんかく", "いっぱんどうし", "Image8"},
                                      {"なにどこかく", "なにどこ", "Image3"},
                                      {"かく", "word2", "Image7"}};

// Walks every item of every screen. Timer1 running is the sign of a right answer and Timer2 of a
// wrong one, so a target the builder does not accept stops the test at the ASSERT.
TEST_F(BuilderTest, EveryItemBuiltRightEarnsItsStarAndItsModelSentence) {
    for (const BuilderScreen& screen : kScreens) {
        SentenceBuilder& b = enter(screen.id);
        for (int item = 1; item <= b.itemCount(); ++item) {
            SCOPED_TRACE(std::string(screen.id) + " item " + std::to_string(item));
            // Image13 starts a new game for each item, so the item is always question 1 and its
            // star is expected in the first slot.
            startAndBuild(h, b, item);
            ASSERT_TRUE(h.timer("Timer1").enabled());
            EXPECT_EQ(stars(), std::vector<int>{1});
            // Drops the sounds made while building, so that the one sound left after the 1000 ms
            // wait can only be the model sentence.
            h.clearLog();
            h.advance(1000);
            ASSERT_EQ(heard().size(), 1u) << ::testing::PrintToString(heard());
            EXPECT_EQ(heard()[0].file, b.modelSentence(item));
        }
    }
}

// One expected answer. The slots are compared as a whole vector, so a row lists every slot of its
// screen, with "" for those left empty: six on ビーかく, eight on いっぱんかく, seven on なにどこかく and nine on
// かく.
struct Row {
    const char* id;
    int item;
    Strings slots;
    const char* model;
};

TEST_F(BuilderTest, ASampleOfRowsAsTheSlotsShowThem) {
    const Row rows[] = {
        {"ビーかく", 12, {"Bob", "and", "Daniel", "are", "friends", "."}, "\\be-2\\27.wav"},
        {"ビーかく", 23, {"Lisa", "is", "from", "Australia", ".", ""}, "\\be-1\\24.wav"},
        {"ビーかく", 19, {"Are", "you", "a", "police", "?", ""}, "\\be-1\\36.wav"},
        {"ビーかく", 10, {"They", "are", "two", "pencils", ".", ""}, "\\be-2\\22.wav"},
        {"いっぱんかく", 1, {"I", "play", "baseball", "after", "school", ".", "", ""}, "\\ippankaku\\b1.wav"},
        {"いっぱんかく",
         26,
         {"Does", "Bob", "go", "to", "school", "on", "Sundays", "?"},
         "\\ippankaku\\b26.wav"},
        {"いっぱんかく", 23, {"She", "doesn't", "like", "baseball", ".", "", "", ""}, "\\ippankaku\\b23.wav"},
        {"なにどこかく", 3, {"What", "time", "is", "it", "?", "", ""}, "\\wh-1\\6.wav"},
        {"なにどこかく", 24, {"Which", "do", "you", "like", "?", "", ""}, "\\wh-2\\17.wav"},
        {"なにどこかく", 28, {"How", "much", "is", "this", "book", "?", ""}, "\\wh-2\\26.wav"},
        {"かく", 17, {"q", "u", "e", "s", "t", "i", "o", "n", ""}, "\\abcmono\\17.wav"},
        {"かく", 10, {"J", "a", "p", "a", "n", "", "", "", ""}, "\\abcmono\\10.wav"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " item " + std::to_string(row.item));
        SentenceBuilder& b = enter(row.id);
        startAndBuild(h, b, row.item);
        EXPECT_EQ(slots(), row.slots);
        EXPECT_EQ(b.modelSentence(row.item), row.model);
    }
    // Prompts and marks are read from the builder objects by id, whichever screen is in front.
    EXPECT_EQ(builderOn(h, "ビーかく").item(3).prompt, "これは、わたしのいぬではありません。");
    EXPECT_EQ(builderOn(h, "ビーかく").item(3).mark, PromptMark::Negative);
    EXPECT_EQ(builderOn(h, "いっぱんかく").item(9).prompt, "かのじょは、がっこうで　えいごをはなします。");
    EXPECT_EQ(builderOn(h, "なにどこかく").item(27).prompt, "リサは、いくつのボールをもっていますか。");
    EXPECT_EQ(builderOn(h, "かく").item(13).prompt, "ぎゅうにゅう");
}

// Turns each speller target back into a word and compares it with the alphabet chart's word of the
// same number, so the two lists must keep the same order.
TEST_F(BuilderTest, TheSpellersTargetsSpellTheAlphabetWords) {
    SentenceBuilder& b = builderOn(h, "かく");
    for (int item = 1; item <= 26; ++item) {
        std::string spelled;
        // A target holds letter numbers. Zeros are unused places and kEndKey closes the word, so
        // neither adds a letter.
        for (int letter : b.item(item).target)
            if (letter != 0 && letter != WordSpeller::kEndKey) spelled += alphabetLetter(letter, false);
        std::string word(abcWord(item).english);
        // The chart word is put in lower case to match the spelled letters. The lambda takes an
        // unsigned char because tolower is undefined for negative values.
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(spelled, word);
        // The ninth place holds a letter for item 24 alone, whose word fills all nine slots. Every
        // other item has the end key or 0 there.
        EXPECT_EQ(b.item(item).target[8] == WordSpeller::kEndKey || b.item(item).target[8] == 0, item != 24);
    }
}

// Goes from the menu to the builder and back for each row of kScreens, which checks the menu,
// button and id together.
TEST_F(BuilderTest, EachMenuOpensItsBuilderAndTheBackButtonReturnsThere) {
    for (const BuilderScreen& screen : kScreens) {
        SCOPED_TRACE(screen.id);
        h.show(screen.menu);
        h.clearLog();
        h.click(screen.menuButton);
        ASSERT_EQ(h.front(), screen.id);
        // heard() reads the front screen's commands, and the builder is in front by now, so this
        // is the sound the builder itself plays on opening.
        EXPECT_EQ(heard().back().file, "\\ongen\\top.wav");
        EXPECT_EQ(h.commands(screen.id).front().deviceType, "WaveAudio");
        // Starts a game first, so that leaving is tried in the middle of a question and not only
        // from the idle screen.
        start(1);
        h.click("Image1");
        EXPECT_EQ(h.front(), screen.menu);
        EXPECT_FALSE(h.isOpen(screen.id));
    }
}

// Plays through each screen, gathers the names of all pictures and sounds it asked for, and looks
// each one up in the catalogue.
TEST_F(BuilderTest, EveryFileTheBuildersLoadIsInThePackOrTheLessonsRecordings) {
    assets::Catalogue pack;
    addSharedAssets(pack);
    addChartsAssets(pack);
    ASSERT_NO_THROW(addSentenceBuildingAssets(pack));
    std::set<std::string> loaded;
    for (const BuilderScreen& screen : kScreens) {
        SentenceBuilder& b = enter(screen.id);
        // These buttons are pressed, not clicked: a click on Image1 would go back to the menu,
        // while the walk below still needs this screen.
        h.press("Image13");
        h.press("Image14");
        h.press("Image1");
        for (int item = 1; item <= b.itemCount(); ++item) {
            startAndBuild(h, b, item);
            h.advance(1000);
            // Goes through the screen's whole word list, because some words are in no target, such
            // as word 33 of いっぱんかく, and building the items would never ask for their sounds.
            for (const BuilderWord& w : b.config().words) {
                h.click("Image15");
                placeWord(h, b, w.index);
            }
        }
        h.click("Image14");
        // Collected before the next enter() clears the log. The set keeps one copy of a file that
        // was asked for many times.
        for (const std::string& file : h.picturesAsked())
            loaded.insert(file);
        for (const std::string& file : h.played())
            loaded.insert(file);
    }
    // Guards against a walk that loads little or nothing, which would let the loop below pass
    // without checking much.
    EXPECT_GT(loaded.size(), 300u);
    for (const std::string& file : loaded) {
        // The lessons' recordings of the model sentences are catalogued by the lessons.
        if (file.starts_with("\\be-") || file.starts_with("\\wh-")) continue;
        EXPECT_NE(pack.find(file), nullptr) << file;
    }
    // find() gives null for a name that is not catalogued, so the ASSERT has to come before the
    // entry's text is read.
    const assets::Entry* sentence = pack.find("\\ippankaku\\b14.wav");
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->text, "Does Lisa listen to music?");
    EXPECT_EQ(pack.find("\\bekaku\\35.wav")->text, "pencils") << "the recording says the real word";
    EXPECT_EQ(pack.find("\\bekaku\\41.wav")->text, "Australia");
    EXPECT_EQ(pack.find("\\bekaku\\44.wav"), nullptr) << "the marks have no recording";
    EXPECT_EQ(pack.find("\\whkaku\\49.wav"), nullptr);
    EXPECT_EQ(pack.find("\\whkaku\\3.jpg")->width, 225);
}

// A be-verb item's words are its lesson sentence's, in another order and with or without "not".
std::multiset<std::string> sentenceWords(std::string_view english) {
    // A multiset ignores order but counts repeats, so a word used twice does not match the same
    // word used once. Lower case lets the "Are" that opens a question match the "are" inside a
    // statement.
    std::multiset<std::string> words;
    for (const std::string& w : wordsOf(english))
        if (lower(w) != "not") words.insert(lower(w));
    return words;
}

// What a prompt points at: here for これ, over there for あれ, nothing for any other word.
enum class Pointed { Nothing, Here, There };
// Only the start of the prompt counts, so これら and あれら are caught as well, and a これ later in the
// sentence is not.
Pointed pointedBy(std::string_view prompt) {
    return prompt.starts_with("これ")   ? Pointed::Here
           : prompt.starts_with("あれ") ? Pointed::There
                                        : Pointed::Nothing;
}

// The figures of a picture, the finger left out.
std::vector<std::string> unpointed(std::string_view picture) {
    // Works on its own list and removes every finger. The other figures keep their order, so
    // comparing two results also compares the order of the figures.
    std::vector<std::string> figures = figuresOf(picture);
    std::erase(figures, fieldOf(marks::you()));
    return figures;
}

// The prompt says これら or あれら where the lesson sentence only says "they": the picture still shows the
// lesson's things, pointed at here or over there as the prompt says.
TEST(BePromptPictures, EachShowsItsLessonSentencesThingsWhoAndWhoseAndWhereItsPromptPoints) {
    constexpr int kPrompt = 225;
    assets::Catalogue pack;
    addSentenceBuildingAssets(pack);
    std::span<const BuilderItem> items = BeSentenceBuilder::items();
    std::vector<std::string> pictures;
    // The items are counted from 0 but the files from 1: i = 0 is \bekaku\1.jpg.
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string english = targetSentence(BeSentenceBuilder::words(), items[i]);
        SCOPED_TRACE("ビーかく item " + std::to_string(i + 1) + ": " + english);
        pictures.push_back(pack.at(numberedFile("\\bekaku\\", static_cast<int>(i + 1), ".jpg")).artKey);
        // Taken after the push_back, which may move the strings. Nothing is added to the vector
        // again while this reference is in use.
        const std::string& picture = pictures.back();
        // The finger is left out on both sides, since the prompt's picture may point where the
        // lesson's picture does not.
        EXPECT_EQ(unpointed(picture), unpointed(sentencePictureOf(items[i].model)))
            << "the things of the sentence it plays";
        EXPECT_EQ(missingMarks(english, picture), std::vector<std::string>{});
        const Pointed pointed = pointedBy(items[i].prompt);
        // Checked both ways: a prompt with あれ must have the far mark, and any other prompt must
        // not.
        EXPECT_EQ(picture.find("|far;") != std::string::npos, pointed == Pointed::There) << "over there";
        if (pointed == Pointed::There) {
            EXPECT_EQ(figuresOf(picture).front(), fieldOf(marks::you())) << "the finger points there";
        }
        // Compares the item with the earlier ones only, so each pair is seen once and pictures[j]
        // is already filled.
        for (size_t j = 0; j < i; ++j) {
            const bool same =
                sentenceWords(english) == sentenceWords(targetSentence(BeSentenceBuilder::words(), items[j]));
            // Fails in both directions: when unlike items share a picture, and when like ones have
            // different pictures. "not" is ignored, so a sentence and its negative count as the
            // same.
            EXPECT_EQ(pictures[j] == picture, same && pointedBy(items[j].prompt) == pointed)
                << "item " << j + 1
                << ": two items share a picture exactly when they build the same sentence, pointed alike";
            // The same sentence from これ and from あれ: the one thing here and over there.
            const std::set<Pointed> both{pointedBy(items[j].prompt), pointed};
            // Two equal values collapse to one in the set, so this holds only when one prompt
            // points here and the other there.
            if (same && both == std::set<Pointed>{Pointed::Here, Pointed::There}) {
                const bool thisOne = pointed == Pointed::Here;
                // The near picture goes first and the far one second, whichever of the two items
                // came earlier in the list.
                EXPECT_EQ(unlikeOverThere(thisOne ? picture : pictures[j], thisOne ? pictures[j] : picture,
                                          kPrompt),
                          std::vector<std::string>{})
                    << "item " << j + 1 << ": the same things, here and over there";
            }
        }
    }
}

} // namespace
} // namespace zarnavel::testing
