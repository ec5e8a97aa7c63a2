// What the sentence pictures share: the cast by name and the small marks beside a figure that a child reads
// as a word of the sentence.
#pragma once

#include "art/scene_keys.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/sonota_words.h"

#include <stdexcept>
#include <string>

namespace zarnavel::marks {

// What a list of pictures is written with: `using namespace marks;`.
using art::cast;
using art::clock;
using art::coloured;
using art::emoji;
using art::far;
using art::price;
using art::scene;
using art::small;
using art::walker;

inline constexpr int Mail = 1, Bob = 2, Lisa = 3, Daniel = 4, Hana = 5;
inline constexpr art::Mood Talking = art::Mood::Open;
inline constexpr art::Rgb White{255, 255, 255};

/// A speech balloon beside a figure says "I".
inline art::Figure me() {
    return art::small(art::emoji("💬"));
}
/// A finger pointing at a figure says "you".
inline art::Figure you() {
    return art::small(art::emoji("👉"));
}
/// A heart says "likes".
inline art::Figure liking() {
    return art::small(art::emoji("💗"));
}
/// A question mark stands for what a question asks: what, who, which, how.
inline art::Figure asked() {
    return art::small(art::emoji("❓"));
}
/// A magnifier asks where.
inline art::Figure where() {
    return art::small(art::emoji("🔍"));
}
/// An alarm clock asks when.
inline art::Figure when() {
    return art::small(art::emoji("⏰"));
}

/// A small owner with a red arrow to the figure on its left says whose that one is, the owners drawn as the
/// pronoun board draws them: mine() "my", yours() "your", ours() "our", whose({cast(Hana)}) "Hana's".
inline art::Figure whose(std::initializer_list<art::Figure> owner) {
    return art::small(art::owner(owner));
}
inline art::Figure mine() {
    return whose({art::emoji("🙋")});
}
inline art::Figure yours() {
    return whose({you(), art::emoji("👦")});
}
inline art::Figure ours() {
    return whose({art::emoji("🙋"), art::emoji("👦"), art::emoji("👧")});
}
/// Someone unknown as the owner asks whose a thing is; the answer puts its owner there.
inline art::Figure whoseAsked() {
    return whose({art::emoji("👤")});
}

/// A runner turned to the place on its right: "comes to", where the walker "goes to".
inline art::Figure coming() {
    return art::turned(art::emoji("🏃"));
}

namespace detail {
inline const WordItem& boardWord(const WordItem& w) {
    return w;
}
inline const WordItem& boardWord(const DayWord& d) {
    return d.word;
}
} // namespace detail

/// The picture a word board draws for its word `english`, as one figure: the course draws a word alike
/// wherever it shows it.
template <class Row, size_t N>
art::Figure boardPicture(const std::array<Row, N>& board, std::string_view english) {
    for (const Row& row : board)
        if (detail::boardWord(row).english == english) return art::arranged(detail::boardWord(row).picture);
    throw std::invalid_argument("no board word " + std::string(english));
}

/// The people board's pupil with a school bag: a student, drawn alike in every sentence.
inline art::Figure student() {
    return boardPicture(kAnimalWords, "student");
}
/// The days board's calendar leaf of a weekday ("Saturday"): "on Saturdays".
inline art::Figure onDay(std::string_view day) {
    return boardPicture(kDayWords, day);
}
/// The other words board's sun, moon and again: "every day".
inline art::Figure everyDay() {
    return boardPicture(kOtherWords, "every day");
}
/// The school under a setting sun: "after school", where the school alone is "at school".
inline art::Figure afterSchool() {
    return art::arranged("sky #ffc98a;dot 76 70 18 #ff5a1f;ground #8cc870 74;🏫 40 50 64");
}
/// Someone at the wheel, seen through the windscreen: drives.
inline art::Figure driving(std::string_view who) {
    return art::arranged("🚘 50 60 88;" + std::string(who) + " 50 38 32");
}

} // namespace zarnavel::marks
