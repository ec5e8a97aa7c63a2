// The greetings of the phrase course, shared by the greeting scene and the greeting quiz: the four times of
// day with their plates and backgrounds, the three greetings they speak, how the greetings name the cast,
// the "How are you?" exchange and the recordings of \aisatsu\ (names 1 to 5, phrases 6 to 18).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kGreetingFolder = "\\aisatsu\\";

/// The greeting a time of day speaks; night speaks the evening's.
enum class Greeting { Morning = 1, Afternoon = 2, Evening = 3 };

/// Who says a line: the one who greets first, or the one who answers.
enum class Greeter { First, Second };

struct TimeOfDay {
    std::string_view plate;      ///< the word on its button
    std::string_view background; ///< its scene, at the top of the greeting screens
    Greeting greeting;
};

/// TimeOfDay n is kTimesOfDay[n - 1]: 1 morning, 2 afternoon, 3 evening, 4 night.
inline constexpr std::array<TimeOfDay, 4> kTimesOfDay{{
    {"あさ", "\\aisatsu\\asa.jpg", Greeting::Morning},
    {"ひる", "\\aisatsu\\hiru.jpg", Greeting::Afternoon},
    {"ゆうがた", "\\aisatsu\\yuugata.jpg", Greeting::Evening},
    {"よる", "\\aisatsu\\yoru.jpg", Greeting::Evening},
}};

const TimeOfDay& timeOfDay(int n);
/// A time button's picture: "\aisatsu\1off.jpg" plain, "\aisatsu\1on.jpg" pressed.
std::string timePlate(int n, bool pressed);
/// The drawing of that plate: the word on a rounded plate of the time's colour, pressed in when pressed.
std::string timePlateArt(int n, bool pressed);
/// The drawing of the background: a morning, midday, evening or night scene, told apart at a glance.
std::string timeOfDayArt(int n);

struct GreetingWords {
    std::string_view greeting;             ///< "Good morning,"
    std::string_view farewell;             ///< "Goodbye,"
    std::string_view greetingJapanese;     ///< "おはよう"
    std::string_view farewellJapanese;     ///< "さようなら"
    std::array<int, 2> greetingRecordings; ///< the first speaker's, the second's
    std::array<int, 2> farewellRecordings;
};

inline constexpr std::array<GreetingWords, 3> kGreetings{{
    {"Good morning,", "Goodbye,", "おはよう", "さようなら", {6, 7}, {11, 12}},
    {"Good afternoon,", "Goodbye,", "こんにちは", "さようなら", {15, 16}, {11, 12}},
    {"Good evening,", "Good night,", "こんばんは", "おやすみ", {17, 18}, {13, 14}},
}};

const GreetingWords& greetingWords(Greeting greeting);
/// The recording of a greeting or farewell as `side` says it.
int greetingRecording(Greeting greeting, Greeter side);
int farewellRecording(Greeting greeting, Greeter side);

/// How the greetings name cast member n: "Mail." on the screen, "メール" in the Japanese lines.
std::string nameCaption(int n);
std::string_view japaneseName(int n);
/// A greeting or farewell said to cast member n: "おはよう、メール。".
std::string saidTo(std::string_view japaneseWords, int n);

/// One line of the "How are you?" exchange; a grown line adds its words to the caption before it and has no
/// recording of its own.
struct ExchangeLine {
    std::string_view caption;
    std::string_view japanese;
    int recording; ///< 0 for a grown line
};

inline constexpr ExchangeLine kHowAreYou{"How are you?", "げんきですか。", 8};
inline constexpr ExchangeLine kFine{"Fine,thank you.", "げんきです、ありがとう。", 9};
inline constexpr ExchangeLine kFineAndYou{"Fine,thank you. And you?", "あなたは。", 0};
inline constexpr ExchangeLine kMeToo{"I'm fine,too.", "わたしも、げんきです。", 10};
inline constexpr ExchangeLine kMeTooThanks{"I'm fine,too. Thank you.", "ありがとう。", 0};

/// "\aisatsu\k.wav": cast member k's name for k from 1 to 5, a phrase from 6 to 18.
std::string aisatsuRecording(int k);

/// What phrase recording k (6 to 18) says, which side of the dialogue says it, and the time it has before the
/// scene's next line cuts it off (a greeting or farewell is followed by the name 800 ms later).
struct PhraseRecording {
    int number;
    Greeter side;
    std::string_view said;
    int withinMs;
};

inline constexpr std::array<PhraseRecording, 13> kPhraseRecordings{{
    {6, Greeter::First, "Good morning", 800},
    {7, Greeter::Second, "Good morning", 800},
    {8, Greeter::First, "How are you?", 1300},
    {9, Greeter::Second, "Fine, thank you. And you?", 2500},
    {10, Greeter::First, "I'm fine, too. Thank you.", 3500},
    {11, Greeter::First, "Goodbye", 800},
    {12, Greeter::Second, "Goodbye", 800},
    {13, Greeter::First, "Good night", 800},
    {14, Greeter::Second, "Good night", 800},
    {15, Greeter::First, "Good afternoon", 800},
    {16, Greeter::Second, "Good afternoon", 800},
    {17, Greeter::First, "Good evening", 800},
    {18, Greeter::Second, "Good evening", 800},
}};

} // namespace zarnavel
