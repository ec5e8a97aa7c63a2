/*
 * Enters the word boards' recordings and pictures in the catalogue, tying each file name to what
 * it says or shows. A BoardFiles object holds one board's folder and picture size, so callers pass
 * just a number and a word. Plain lists go through words, while boards with phrases or examples
 * walk their rows and add further files at offset numbers. These numbers must agree with the ones
 * the boards use to build their file names.
 */
#include "lessons/picture/word_board_assets.h"

#include "lessons/charts/tile_board.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/days_board.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/pronouns_board.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/thing_words.h"
#include "lessons/picture/verb_words.h"
#include "lessons/picture/verbs_board.h"

namespace zarnavel {
namespace {

// A board's files, each picture drawn at the size of the board's big picture.
class BoardFiles {
  public:
    // The catalogue is held by reference and the folder as a view, so both must outlive the
    // object.
    BoardFiles(assets::Catalogue& c, std::string_view folder, int width, int height)
        : c_(c), folder_(folder), width_(width), height_(height) {}

    void recording(int n, const WordItem& word) {
        c_.english(numberedFile(folder_, n, ".wav"), std::string(word.said()));
    }
    void word(int n, const WordItem& word) {
        recording(n, word);
        c_.picture(numberedFile(folder_, n, ".jpg"), wordPicture(word), width_, height_);
    }
    // Entry i becomes file firstFile + i, so by default entry 0 is file 1, in line with item
    // numbers that count from 1.
    template <size_t N> void words(const std::array<WordItem, N>& list, int firstFile = 1) {
        for (size_t i = 0; i < N; ++i)
            word(firstFile + static_cast<int>(i), list[i]);
    }

  private:
    assets::Catalogue& c_;
    std::string_view folder_;
    int width_, height_;
};

} // namespace

void addWordBoardAssets(assets::Catalogue& c) {
    BoardFiles(c, kThingFolder, 257, 257).words(kThingWords);
    BoardFiles(c, kFoodFolder, 257, 257).words(kFoodWords);
    BoardFiles(c, kAnimalFolder, 257, 257).words(kAnimalWords);

    BoardFiles days(c, kDayFolder, 241, 241);
    for (int k = 1; k <= static_cast<int>(kDayWords.size()); ++k) {
        days.word(k, item(kDayWords, k).word);
        days.recording(k + kDayPhraseOffset, item(kDayWords, k).phrase);
    }
    c.buttonFaces("\\day\\ni.jpg", dayPhraseFace(), 153, 81);

    BoardFiles verbs(c, kVerbFolder, 265, 257);
    for (int k = 1; k <= static_cast<int>(kVerbWords.size()); ++k) {
        verbs.word(k, item(kVerbWords, k).verb);
        // Example e of verb k is file k + kExampleOffsets[e], so each verb needs at least as many
        // examples as there are offsets.
        for (size_t e = 0; e < kExampleOffsets.size(); ++e)
            verbs.word(k + kExampleOffsets[e], item(kVerbWords, k).examples[e]);
    }
    c.buttonFaces("\\dousuru\\d1.jpg", exampleFace(1), 185, 81);
    c.buttonFaces("\\dousuru\\d2.jpg", exampleFace(2), 185, 81);

    BoardFiles pronouns(c, kPronounFolder, 241, 241);
    for (int k = 1; k <= static_cast<int>(kPronounWords.size()); ++k) {
        pronouns.word(k, item(kPronounWords, k).word);
        // A usageNumber of 0 means that no usage file is added for this row.
        if (int n = usageNumber(k)) pronouns.word(n, item(kPronounWords, k).usage);
    }
    c.buttonFaces("\\naniga\\tukai.jpg", usageFace(), 225, 81);

    BoardFiles sonota(c, kSonotaFolder, 241, 241);
    sonota.words(kNounWords);
    // Both lists share one folder, so the offset must be no smaller than the length of kNounWords,
    // or the two would claim the same file numbers.
    sonota.words(kOtherWords, kOtherWordsOffset + 1);
}

} // namespace zarnavel
