#include "lessons/hill_race/hill_races.h"

#include "lessons/charts/tile_board.h"
#include "lessons/hill_race/be1_race_rows.h"
#include "lessons/hill_race/be2_race_rows.h"
#include "lessons/hill_race/ippan1_race_rows.h"
#include "lessons/hill_race/ippan2_race_rows.h"
#include "lessons/hill_race/wh_race_items.h"
#include "lessons/hill_race/word_race_items.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/verb_words.h"
#include "lessons/sentences/sentence_folders.h"

#include <algorithm>

namespace zarnavel {

namespace {

/// The zig-zag with taller text labels (two lines), each at its left edge and width, its bottom kept.
RaceLayout tallTexts(std::array<std::pair<int, int>, 5> texts) {
    RaceLayout layout = zigZagLayout();
    for (size_t s = 0; s < texts.size(); ++s) {
        Rect& r = layout.slots[s].text;
        r = {texts[s].first, r.top - 16, texts[s].second, 57};
    }
    return layout;
}

RaceLayout wideTexts() {
    RaceLayout layout = zigZagLayout();
    for (size_t s = 0; s < layout.slots.size(); ++s) {
        Rect& r = layout.slots[s].text;
        r = {s % 2 == 0 ? 144 : 216, r.top, 673, 41};
    }
    return layout;
}

RaceLayout sonotaLayout() {
    RaceLayout layout = twoRowLayout();
    constexpr std::array<std::array<int, 3>, 5> kPlaces{
        {{280, 392, 176}, {632, 392, 536}, {448, 560, 352}, {792, 560, 696}, {112, 560, 8}}};
    for (size_t s = 0; s < kPlaces.size(); ++s) {
        auto [left, top, textLeft] = kPlaces[s];
        layout.slots[s].picture = {left, top, 113, 113};
        layout.slots[s].text = {textLeft, top + 112, 313, 33};
    }
    layout.textPoints = 21.75;
    return layout;
}

// Item k of \tango1try\ is pronoun word k, then verb k - 20, as the word boards draw them. The prompt
// writes the word, so am, is and are, whose choices all read です, show who they go with: their usage.
constexpr int kPronouns = 20;

const WordItem& tango1Word(int k) {
    if (k > kPronouns) return item(kVerbWords, k - kPronouns).verb;
    const PronounWord& pronoun = item(kPronounWords, k);
    return std::ranges::count(kBeForms, k) > 0 ? pronoun.usage : pronoun.word;
}

constexpr int kPictureSize = 226; // twice the slot, so the picture stays sharp

// A recording says its prompt without the "～" that stands for the word to come.
std::string spokenPrompt(std::string_view prompt) {
    std::string text(prompt);
    for (size_t at = text.find("～"); at != std::string::npos; at = text.find("～"))
        text.erase(at, std::string_view("～").size());
    return spokenEnglish(text);
}

} // namespace

std::vector<std::unique_ptr<Screen>> makeHillRaces() {
    RaceLayout be2 = tallTexts({{{144, 657}, {232, 657}, {144, 657}, {240, 649}, {144, 657}}});
    RaceLayout ippan2 = be2;
    ippan2.prompt = {56, 256, 937, 57};
    std::vector<std::unique_ptr<Screen>> races;
    races.push_back(
        std::make_unique<SentenceRaceQuiz>(RaceScreen{"be1トライ", "ビーどうし", "\\be-1\\"}, race::kBe1));
    races.push_back(std::make_unique<SentenceRaceQuiz>(RaceScreen{"be2トライ", "ビーどうし", "\\be-2\\"},
                                                       race::kBe2, be2));
    races.push_back(std::make_unique<SentenceRaceQuiz>(
        RaceScreen{"いっぱん1トライ", "いっぱんどうし", "\\ippan-1\\"}, race::kIppan1,
        tallTexts({{{144, 641}, {248, 641}, {144, 641}, {248, 641}, {144, 641}}})));
    races.push_back(std::make_unique<SentenceRaceQuiz>(
        RaceScreen{"いっぱん2トライ", "いっぱんどうし", "\\ippan-2\\"}, race::kIppan2, ippan2));
    races.push_back(
        std::make_unique<WhRaceQuiz>(RaceScreen{"wh1トライ", "なにどこ", "\\wh-1\\"}, race::kWh1));
    races.push_back(std::make_unique<WhRaceQuiz>(RaceScreen{"wh2トライ", "なにどこ", "\\wh-2\\"}, race::kWh2,
                                                 wideTexts()));
    races.push_back(
        std::make_unique<WordRaceQuiz>(RaceScreen{"たんご1トライ", "word2", kTango1Folder}, race::kTango1));
    races.push_back(std::make_unique<WordRaceQuiz>(RaceScreen{"たんご2トライ", "word2", kSonotaFolder},
                                                   race::kTango2, sonotaLayout()));
    return races;
}

void addTango1Assets(assets::Catalogue& c) {
    for (int k = 1; k <= static_cast<int>(race::kTango1.size()); ++k) {
        c.picture(numberedFile(kTango1Folder, k, ".jpg"), wordPicture(tango1Word(k)), kPictureSize,
                  kPictureSize);
        c.english(numberedFile(kTango1Folder, k, ".wav"), spokenPrompt(item(race::kTango1, k).prompt));
    }
}

} // namespace zarnavel
