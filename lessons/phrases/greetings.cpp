/*
 * Turns the numbers used by the greeting screens into words, file names and drawings. Times of
 * day, greetings and cast members count from 1, and the table lookups here pass through one
 * checked conversion to an index. A time of day leads to its Greeting, which with the speaker's
 * side selects a recording number, and that number becomes a file name. Nothing here changes after
 * start-up.
 */
#include "lessons/phrases/greetings.h"

#include "art/arrangement_keys.h"
#include "art/keys.h"
#include "lessons/picture/character_cast.h"

#include <stdexcept>

namespace zarnavel {
namespace {

// Each time of day's plate colour and scene: a sun rising over a garden with a rooster, the sun high over a
// school, a red sun setting with crows flying home, the moon and stars over sleeping houses.
struct TimeLook {
    art::Rgb plate;
    const char* scene;
};

// Rows must stay in the order of kTimesOfDay, since timePlateArt takes the word from that table
// and the colour from this one by the same n.
constexpr std::array<TimeLook, 4> kLooks{{
    {{255, 150, 40},
     "sky #cdeeff;dot -30 66 22 #ffb03a;ground #8fd16a 66;🏠 30 54 28;🐓 92 56 22;🌳 148 48 36;"
     "🌷 20 80 12;🌷 36 84 12;🌷 160 84 12"},
    {{40, 150, 230},
     "sky #6cc4ff;☀️ 50 18 30;☁️ -40 22 26;☁️ 140 16 22;ground #5cba45 72;🏫 -30 56 40;🌳 "
     "130 "
     "58 "
     "32;"
     "⚽ 62 86 12;🌻 100 80 16"},
    {{240, 90, 40},
     "sky #ffa25c;dot 130 68 24 #ff5a1f;ground #6f6a32 70;🏠 -40 58 30;🏠 30 60 26;🐦‍⬛ 70 24 12;"
     "🐦‍⬛ 86 16 10;🐦‍⬛ 102 26 11;🌳 174 56 30"},
    {{50, 60, 150},
     "sky #14204a;🌙 140 24 28;⭐ -60 18 10;⭐ -20 34 8;⭐ 20 14 10;⭐ 70 30 8;⭐ 100 12 9;"
     "ground #1d3a2a 74;🏠 -30 60 30;🏠 40 62 26;🦉 110 62 18"},
}};

// In cast order, so that japaneseName(n) and castMember(n) mean the same character.
constexpr std::array<std::string_view, 5> kJapaneseNames{"メール", "ボブ", "リサ", "ダニエル", "はな"};

// Converts a number counted from 1 to an index: with size 4, 4 gives 3, while 0 and 5 throw.
// Without the test for n below 1, 0 would wrap round to a huge index.
size_t at(int n, size_t size, const char* what) {
    if (n < 1 || static_cast<size_t>(n) > size) throw std::out_of_range(std::string("no ") + what);
    return static_cast<size_t>(n - 1);
}

} // namespace

const TimeOfDay& timeOfDay(int n) {
    return kTimesOfDay[at(n, kTimesOfDay.size(), "time of day")];
}

// Does not check n, unlike timePlateArt.
std::string timePlate(int n, bool pressed) {
    return std::string(kGreetingFolder) + std::to_string(n) + (pressed ? "on" : "off") + ".jpg";
}

std::string timePlateArt(int n, bool pressed) {
    std::string plain = art::button(timeOfDay(n).plate, kLooks[at(n, kLooks.size(), "time of day")].plate);
    return pressed ? art::pressed(plain) : plain;
}

std::string timeOfDayArt(int n) {
    return art::arrangement(kLooks[at(n, kLooks.size(), "time of day")].scene);
}

// The enumerators start at 1, so they fit the same check; night carries Evening and so reaches
// index 2.
const GreetingWords& greetingWords(Greeting greeting) {
    return kGreetings[at(static_cast<int>(greeting), kGreetings.size(), "greeting")];
}

// For Evening, First gives 17 and Second gives 18.
int greetingRecording(Greeting greeting, Greeter side) {
    return greetingWords(greeting).greetingRecordings[side == Greeter::First ? 0 : 1];
}

// Morning and Afternoon share recordings 11 and 12; Evening has 13 and 14.
int farewellRecording(Greeting greeting, Greeter side) {
    return greetingWords(greeting).farewellRecordings[side == Greeter::First ? 0 : 1];
}

std::string nameCaption(int n) {
    return std::string(castMember(n).name) + ".";
}

std::string_view japaneseName(int n) {
    return kJapaneseNames[at(n, kJapaneseNames.size(), "cast member")];
}

std::string saidTo(std::string_view japaneseWords, int n) {
    return std::string(japaneseWords) + "、" + std::string(japaneseName(n)) + "。";
}

std::string aisatsuRecording(int k) {
    return std::string(kGreetingFolder) + std::to_string(k) + ".wav";
}

} // namespace zarnavel
