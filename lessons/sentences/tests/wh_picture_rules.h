// What the picture of a wh question or answer must show for what its words say: the marks of when, where,
// whose, likes and has, the game beside someone named who plays, the owner of each possessive, the days,
// dates and times it names as the course draws them, and the counts of things it names. The wh lessons and
// the wh sentence builder check their pictures against these.
#pragma once

#include "art/calendar_keys.h"
#include "art/key_format.h"
#include "lessons/charts/number_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/sentences/picture_marks.h"
#include "lessons/sentences/tests/picture_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel::testing {

/// The words of a sentence, lower case, without the punctuation round them ("Tuesdays", "10.").
inline std::vector<std::string> lowerWordsOf(std::string_view english) {
    std::vector<std::string> words;
    std::string word;
    for (char c : std::string(english) + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

/// The number a word names ("nine", "thirty", "twenty-one", "10"), or -1.
inline int numberNamed(std::string_view word) {
    if (!word.empty() && std::ranges::all_of(word, [](char c) { return std::isdigit(c); }))
        return std::stoi(std::string(word));
    const auto& names = NumberWords();
    auto named = std::ranges::find(names, word);
    return named == names.end() ? -1 : static_cast<int>(named - names.begin());
}

/// The counts of things a sentence names: a number before a plural noun ("thirty balls" is 30).
inline std::vector<int> countsNamed(std::string_view english) {
    std::vector<int> counts;
    std::vector<std::string> words = lowerWordsOf(english);
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (int n = numberNamed(words[i]);
            n > 0 && numberNamed(words[i + 1]) < 0 && words[i + 1].ends_with('s'))
            counts.push_back(n);
    return counts;
}

/// How many of each emoji thing a picture draws, figure by figure.
inline std::vector<int> countsDrawn(const std::string& key) {
    static const std::regex figure("(^|[|;])emoji;[^;|]+;([0-9]+)");
    std::vector<int> counts;
    for (auto m = std::sregex_iterator(key.begin(), key.end(), figure); m != std::sregex_iterator(); ++m)
        counts.push_back(std::stoi((*m)[2]));
    return counts;
}

inline bool carries(const std::string& key, const art::Figure& figure) {
    // Read field by field: a figure inside an owner's scene is escaped in the key as written.
    art::detail::KeyFields fields(key);
    for (size_t i = 1; i < fields.size(); ++i)
        if (fields.text(i).find(figure.field) != std::string_view::npos) return true;
    return false;
}

/// Checks that `key`, the picture of a question or an answer, shows what its words say: a question asks
/// with a mark (when, where and whose with their own), every "like" has its heart, "has" its open hands,
/// every possessive its owner, and the days, dates and times named are drawn as the days board, the calendar
/// page and the clock draw them.
inline void expectShowsItsWords(const std::string& key, std::string_view english, std::string_view japanese,
                                bool question) {
    SCOPED_TRACE(std::string(english) + " / " + std::string(japanese));
    auto says = [&](std::string_view word) { return japanese.find(word) != std::string_view::npos; };
    if (question) {
        EXPECT_TRUE(key.find("❓") != std::string::npos || carries(key, marks::where()) ||
                    carries(key, marks::when()))
            << "a question shows that something is asked";
        EXPECT_TRUE(!says("いつ") || carries(key, marks::when())) << "when";
        EXPECT_TRUE(!says("どこ") || carries(key, marks::where())) << "where";
        EXPECT_TRUE(!says("だれの") || carries(key, marks::whoseAsked())) << "whose";
    }
    EXPECT_TRUE(!says("すき") || carries(key, marks::liking())) << "like";
    // Someone named who plays is drawn with what they play beside them, a thing of its own at full size: a
    // ball among other children is too small to see.
    const std::vector<std::string> spoken = wordsOf(english);
    if (std::ranges::count(spoken, "play") + std::ranges::count(spoken, "plays") > 0)
        for (auto [name, member] : kCastNames) {
            if (std::ranges::count(spoken, std::string(name)) == 0) continue;
            const std::vector<std::string> figures = figuresOf(key);
            const std::string cast = "cast;" + std::to_string(member) + ";"; // in any mood
            auto player =
                std::ranges::find_if(figures, [&](const std::string& f) { return f.starts_with(cast); });
            ASSERT_NE(player, figures.end()) << name << " plays";
            ASSERT_NE(player + 1, figures.end()) << name << " plays something";
            EXPECT_TRUE(player[1].starts_with("emoji;")) << name << " plays " << player[1];
        }
    EXPECT_EQ(unshownHoldingAndStudents(english, japanese, key), std::vector<std::string>{});
    EXPECT_EQ(missingOwners(english, key), std::vector<std::string>{});

    // The days board lists the seven weekdays, then the twelve months.
    constexpr int weekdays = 7, months = 12;
    std::vector<std::string> words = lowerWordsOf(english);
    for (size_t i = 0; i < words.size(); ++i) {
        int next = i + 1 < words.size() ? numberNamed(words[i + 1]) : -1;
        for (int k = 1; k <= weekdays + months; ++k) {
            const WordItem& day = item(kDayWords, k).word;
            std::string name = lowerWordsOf(day.english).front();
            if (k <= weekdays && words[i].starts_with(name)) { // "on Tuesdays": the day's leaf
                EXPECT_TRUE(carries(key, art::arranged(day.picture))) << day.english;
            }
            if (k > weekdays && words[i] == name && next > 0) { // "February 10": the calendar page
                EXPECT_TRUE(carries(key, art::calendar(k - weekdays, next))) << day.english << " " << next;
            }
        }
        int hour = numberNamed(words[i]);
        if (hour > 0 && hour <= 12 && next >= 0 && next < 60) { // "three thirty": the clock
            EXPECT_TRUE(carries(key, art::clock(hour, next))) << hour << ":" << next;
        }
    }
}

} // namespace zarnavel::testing
