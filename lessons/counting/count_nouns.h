// The six counted nouns and the counts one to ten that the counting screens share, with the rules that join
// them into phrases, the "How many" question and its answers. Every word and counter form is an entry here;
// only the joining (spaces, "の", the sentence frames) is by rule.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

inline constexpr int kCountNouns = 6; ///< rabbit, book, carrot, apple, candy, mouse
inline constexpr int kMaxCount = 10;

/// Where a noun's Japanese counter comes from when it changes with the count.
enum class CounterColumn { None, Carrot, Mouse };

struct CountNoun {
    std::string_view singular, article, singularPhrase, plural, japaneseNoun;
    /// The counter at every count; empty where the count's column gives it.
    std::string_view counter;
    CounterColumn column;
    /// The counting board's counter for one to nine where it differs; ten keeps `counter`.
    std::string_view boardCounter;
    std::string_view buttonPicture, pressedPicture;
    std::string_view itemPicture; ///< one item, in a slot of the board and the dialogue
    std::string_view quizPicture; ///< one item, as the how-many quiz shows it
    std::string_view pluralSound, singularSound;
};

struct CountWord {
    std::string_view digits;      ///< full-width: "３", "１０"
    std::string_view numberWord;  ///< empty for one, whose phrase is the noun's singular
    std::string_view numberSound; ///< empty for one, whose recording is the noun's singular
    std::string_view carrotCounter, mouseCounter;
};

/// Noun n is kCountNoun[n - 1].
inline constexpr std::array<CountNoun, kCountNouns> kCountNoun{{
    {"rabbit", "a", "a rabbit", "rabbits", "うさぎ", "わ", CounterColumn::None, "", "\\ikutsu\\usagi.jpg",
     "\\ikutsu\\usagion.jpg", "\\doubutu\\1.jpg", "\\ikutsu\\1.jpg", "\\ikutsu\\11.wav", "\\ikutsu\\17.wav"},
    {"book", "a", "a book", "books", "ほん", "さつ", CounterColumn::None, "", "\\ikutsu\\hon.jpg",
     "\\ikutsu\\honon.jpg", "\\mono\\5.jpg", "\\ikutsu\\2.jpg", "\\ikutsu\\12.wav", "\\ikutsu\\18.wav"},
    {"carrot", "a", "a carrot", "carrots", "にんじん", "", CounterColumn::Carrot, "", "\\ikutsu\\ninjin.jpg",
     "\\ikutsu\\ninjinon.jpg", "\\tabemono\\26.jpg", "\\ikutsu\\3.jpg", "\\ikutsu\\13.wav",
     "\\ikutsu\\19.wav"},
    {"apple", "an", "an apple", "apples", "りんご", "こ", CounterColumn::None, "つ", "\\ikutsu\\ringo.jpg",
     "\\ikutsu\\ringoon.jpg", "\\abcmono\\1.jpg", "\\ikutsu\\4.jpg", "\\ikutsu\\14.wav", "\\ikutsu\\20.wav"},
    {"candy", "a", "a candy", "candies", "キャンディー", "こ", CounterColumn::None, "つ", "\\ikutsu\\ame.jpg",
     "\\ikutsu\\ameon.jpg", "\\tabemono\\16.jpg", "\\ikutsu\\5.jpg", "\\ikutsu\\15.wav", "\\ikutsu\\21.wav"},
    {"mouse", "a", "a mouse", "mice", "ねずみ", "", CounterColumn::Mouse, "", "\\ikutsu\\nezumi.jpg",
     "\\ikutsu\\nezumion.jpg", "\\doubutu\\12.jpg", "\\ikutsu\\6.jpg", "\\ikutsu\\16.wav",
     "\\ikutsu\\22.wav"},
}};

/// Count k is kCountWord[k - 1].
inline constexpr std::array<CountWord, kMaxCount> kCountWord{{
    {"１", "", "", "ぽん", "ぴき"},
    {"２", "two", "\\ikutsu\\2.wav", "ほん", "ひき"},
    {"３", "three", "\\ikutsu\\3.wav", "ぼん", "びき"},
    {"４", "four", "\\ikutsu\\4.wav", "ほん", "ひき"},
    {"５", "five", "\\ikutsu\\5.wav", "ほん", "ひき"},
    {"６", "six", "\\ikutsu\\6.wav", "ぽん", "ぴき"},
    {"７", "seven", "\\ikutsu\\7.wav", "ほん", "ひき"},
    {"８", "eight", "\\ikutsu\\8.wav", "ぽん", "ぴき"},
    {"９", "nine", "\\ikutsu\\9.wav", "ほん", "ひき"},
    {"１０", "ten", "\\ikutsu\\10.wav", "ぽん", "ぴき"},
}};

// The recordings of the question and its answers beyond the nouns' and the counts' own.
inline constexpr std::string_view kHowManySound = "\\ikutsu\\23.wav"; ///< "How many"
inline constexpr std::string_view kTheyreSound = "\\ikutsu\\25.wav";  ///< "They're"
inline constexpr std::string_view kNoSound = "\\ikutsu\\no.wav";      ///< "No"
inline constexpr std::string_view kItsSound = "\\korenani\\itis.wav"; ///< "It's", the question scenes'

/// Noun n, 1 to 6.
const CountNoun& countNoun(int n);
/// Count k, 1 to 10.
const CountWord& countWord(int k);

/// "a carrot" for one, "three carrots" for two to ten.
std::string countedPhrase(int n, int k);
/// "３ぼんのにんじん"; with `boardStyle` the counting board's counters ("２つのりんご", "１０このりんご").
std::string japaneseCountedPhrase(int n, int k, bool boardStyle = false);
/// "How many mice?"
std::string howManyQuestion(int n);
/// k from 0 to 10: "No books.", "It's an apple.", "They're two rabbits."
std::string howManyAnswer(int n, int k);
/// The recordings that say howManyAnswer(n, k), in playing order.
std::vector<std::string> answerSounds(int n, int k);

/// The face of noun n's button: its Japanese word on a button of its own colour.
std::string countNounFace(int n);

} // namespace zarnavel
