#include "lessons/counting/counting_assets.h"

#include "lessons/counting/count_nouns.h"
#include "lessons/picture/character_cast.h"

namespace zarnavel {
namespace {

constexpr int kFaceWidth = 129, kFaceHeight = 65; // the board's add buttons; the dialogue's are smaller

// Each of these is cut off by the next recording this long after it starts.
constexpr int kNumberMs = 600;  // the plural follows the number on the board
constexpr int kTheyreMs = 600;  // the number follows "They're"
constexpr int kNoMs = 700;      // the plural follows "No"
constexpr int kHowManyMs = 900; // the plural follows "How many"

} // namespace

void addCountingAssets(assets::Catalogue& c) {
    // Lisa asks; Bob says the nouns, the numbers and the answers.
    const assets::Speaker lisa = castMember(3).speaker, bob = castMember(2).speaker;
    for (int n = 1; n <= kCountNouns; ++n) {
        const CountNoun& noun = countNoun(n);
        c.buttonFaces(noun.buttonPicture, countNounFace(n), kFaceWidth, kFaceHeight);
        c.english(noun.pluralSound, std::string(noun.plural), bob);
        c.english(noun.singularSound, std::string(noun.singularPhrase), bob);
    }
    for (int k = 2; k <= kMaxCount; ++k)
        c.englishWithin(countWord(k).numberSound, std::string(countWord(k).numberWord), bob, kNumberMs);
    c.englishWithin(kHowManySound, "How many", lisa, kHowManyMs);
    c.englishWithin(kTheyreSound, "They're", bob, kTheyreMs);
    c.englishWithin(kNoSound, "No", bob, kNoMs);
}

} // namespace zarnavel
