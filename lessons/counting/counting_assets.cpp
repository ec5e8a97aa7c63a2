#include "lessons/counting/counting_assets.h"

#include "lessons/charts/chart_pictures.h"
#include "lessons/counting/count_nouns.h"
#include "lessons/counting/shop_script.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/thing_words.h"

#include <stdexcept>

namespace zarnavel {
namespace {

constexpr int kFaceWidth = 129, kFaceHeight = 65; // the board's add buttons; the dialogue's are smaller
constexpr int kQuizPictureSize = 146;             // twice the quiz's slots
constexpr int kClerkSize = 257;

// Each of these is cut off by the next recording this long after it starts: on the board, in the
// dialogue, or in the quiz, whose echo plays its pieces 500 ms apart and its question's plural 700 ms on.
constexpr int kNumberMs = 500;
constexpr int kTheyreMs = 500;
constexpr int kNoMs = 500;
constexpr int kHowManyMs = 700;

// The quiz draws each item as the lesson that owns the noun's item picture draws it.
std::string itemArt(int n) {
    switch (n) {
    case 1:
        return wordPicture(item(kAnimalWords, 1));
    case 2:
        return wordPicture(item(kThingWords, 5));
    case 3:
        return wordPicture(item(kFoodWords, 26));
    case 4:
        return abcWordPicture(1);
    case 5:
        return wordPicture(item(kFoodWords, 16));
    case 6:
        return wordPicture(item(kAnimalWords, 12));
    default:
        throw std::out_of_range("no count noun " + std::to_string(n));
    }
}

void addShopAssets(assets::Catalogue& c) {
    const assets::Speaker customer = castMember(2).speaker;
    c.picture(kClerkClosed, clerkArt(false), kClerkSize, kClerkSize);
    c.picture(kClerkOpen, clerkArt(true), kClerkSize, kClerkSize);
    for (const ShopButton& b : kShopButtons)
        c.buttonFaces(b.face, shopButtonArt(b), b.width, 49);
    for (int k = 1; k <= kShopFoods; ++k)
        c.english(priceReplyRecording(k), priceReplySaid(pricedFood(k).price), assets::Speaker::Clerk);
    c.english(kGreeting.recording, std::string(kGreeting.english), assets::Speaker::Clerk);
    c.english(kAskPrice.recording, std::string(kAskPrice.english), customer);
    c.english(kBuyThis.recording, std::string(kBuyThis.english), customer);
}

} // namespace

void addCountingAssets(assets::Catalogue& c) {
    // Lisa asks; Bob says the nouns, the numbers and the answers.
    const assets::Speaker lisa = castMember(3).speaker, bob = castMember(2).speaker;
    for (int n = 1; n <= kCountNouns; ++n) {
        const CountNoun& noun = countNoun(n);
        c.buttonFaces(noun.buttonPicture, countNounFace(n), kFaceWidth, kFaceHeight);
        c.picture(noun.quizPicture, itemArt(n), kQuizPictureSize, kQuizPictureSize);
        c.english(noun.pluralSound, std::string(noun.plural), bob);
        c.english(noun.singularSound, std::string(noun.singularPhrase), bob);
    }
    for (int k = 2; k <= kMaxCount; ++k)
        c.englishWithin(countWord(k).numberSound, std::string(countWord(k).numberWord), bob, kNumberMs);
    c.englishWithin(kHowManySound, "How many", lisa, kHowManyMs);
    c.englishWithin(kTheyreSound, "They're", bob, kTheyreMs);
    c.englishWithin(kNoSound, "No", bob, kNoMs);
    addShopAssets(c);
}

} // namespace zarnavel
