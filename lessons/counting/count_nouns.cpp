/*
 * Turns a noun number and a count into English and Japanese phrases, and into the recordings that
 * speak them. The phrase functions fetch their table entries through countNoun and countWord,
 * which throw std::out_of_range for a number outside the tables. Counts 0 and 1 are handled before
 * the general case, because 0 has no table entry and the entry for 1 has an empty English word and
 * recording.
 */
#include "lessons/counting/count_nouns.h"

#include "art/keys.h"

#include <stdexcept>

namespace zarnavel {
namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// The board's counter wins for one to nine, then the count's own column, then the noun's fixed
// counter. Three apples on the board take つ, ten fall through to こ, and three carrots take ぼん from
// the Carrot column.
std::string_view counterOf(const CountNoun& noun, const CountWord& count, int k, bool boardStyle) {
    if (boardStyle && !noun.boardCounter.empty() && k < kMaxCount) return noun.boardCounter;
    switch (noun.column) {
    case CounterColumn::Carrot:
        return count.carrotCounter;
    case CounterColumn::Mouse:
        return count.mouseCounter;
    case CounterColumn::None:
        break;
    }
    return noun.counter;
}

// One colour per noun, so the six buttons tell apart at a glance.
constexpr std::array<art::Rgb, kCountNouns> kFaceColours{{
    {235, 110, 160}, // rabbit, pink
    {60, 110, 200},  // book, blue
    {240, 130, 30},  // carrot, orange
    {215, 45, 45},   // apple, red
    {150, 80, 200},  // candy, purple
    {110, 120, 130}, // mouse, grey
}};

} // namespace

const CountNoun& countNoun(int n) {
    if (n < 1 || n > kCountNouns) throw std::out_of_range("no count noun " + std::to_string(n));
    return kCountNoun[static_cast<size_t>(n - 1)];
}

const CountWord& countWord(int k) {
    if (k < 1 || k > kMaxCount) throw std::out_of_range("no count word " + std::to_string(k));
    return kCountWord[static_cast<size_t>(k - 1)];
}

std::string countedPhrase(int n, int k) {
    const CountNoun& noun = countNoun(n);
    // A count of 0 is not handled here: it reaches countWord and throws.
    if (k == 1) return std::string(noun.singularPhrase);
    return joined({countWord(k).numberWord, " ", noun.plural});
}

std::string japaneseCountedPhrase(int n, int k, bool boardStyle) {
    const CountNoun& noun = countNoun(n);
    const CountWord& count = countWord(k);
    return joined({count.digits, counterOf(noun, count, k, boardStyle), "の", noun.japaneseNoun});
}

std::string howManyQuestion(int n) {
    return joined({"How many ", countNoun(n).plural, "?"});
}

std::string howManyAnswer(int n, int k) {
    const CountNoun& noun = countNoun(n);
    if (k == 0) return joined({"No ", noun.plural, "."});
    if (k == 1) return joined({"It's ", noun.singularPhrase, "."});
    return joined({"They're ", countWord(k).numberWord, " ", noun.plural, "."});
}

// The first entry is the sentence opening and the last is the noun; only counts from two up have a
// number between them. HowManyDialogue relies on this when it takes front() and back().
std::vector<std::string> answerSounds(int n, int k) {
    const CountNoun& noun = countNoun(n);
    if (k == 0) return {std::string(kNoSound), std::string(noun.pluralSound)};
    if (k == 1) return {std::string(kItsSound), std::string(noun.singularSound)};
    return {std::string(kTheyreSound), std::string(countWord(k).numberSound), std::string(noun.pluralSound)};
}

std::string countNounFace(int n) {
    return art::button(countNoun(n).japaneseNoun, kFaceColours[static_cast<size_t>(n - 1)]);
}

} // namespace zarnavel
