// What the sentence pictures share: the cast by name and the small marks beside a figure that a child reads
// as a word of the sentence.
#pragma once

#include "art/scene_keys.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/verb_words.h"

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
using enum art::Owns;

/// A speech balloon beside a figure says "I".
inline art::Figure me() {
    return art::small(art::emoji("💬"));
}
/// A finger pointing at a figure says "you".
inline art::Figure you() {
    return art::small(art::emoji("👉"));
}
/// The finger's line of sight rising to the right, as the pronoun board draws it for "that": between the
/// finger and a thing over there where a line below leaves it too little room to stand off on its own.
inline art::Figure sightLine() {
    return art::small(art::arranged("dot 10 50 4 #8a94a6;dot 50 40 4 #8a94a6;dot 90 30 4 #8a94a6"));
}
/// A heart says "likes".
inline art::Figure liking() {
    return art::small(art::emoji("💗"));
}
/// Cats in general, liked or not: two cat faces side by side, large enough that they never read as dogs.
inline art::Figure cats() {
    return art::arranged("🐱 28 56 54;🐱 72 46 54");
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

/// A small owner with a red arrow to the figure on its left (or right, or both) says whose that one is, the
/// owners drawn as the pronoun board draws them: mine() "my", yours() "your", ours() "our",
/// whose({cast(Hana)}) "Hana's".
inline art::Figure whose(std::initializer_list<art::Figure> owner, art::Owns owns = art::Owns::Left) {
    return art::small(art::owner(owner, owns));
}
inline art::Figure mine(art::Owns owns = art::Owns::Left) {
    return whose({art::emoji("🙋")}, owns);
}
inline art::Figure yours(art::Owns owns = art::Owns::Left) {
    return whose({you(), art::emoji("👦")}, owns);
}
inline art::Figure ours(art::Owns owns = art::Owns::Left) {
    return whose({art::emoji("🙋"), art::emoji("👦"), art::emoji("👧")}, owns);
}
/// Someone unknown as the owner asks whose a thing is; the answer puts its owner there.
inline art::Figure whoseAsked() {
    return whose({art::emoji("👤")});
}

/// Open hands say "has" (holds), where a thing beside someone alone reads as what they play.
inline art::Figure having() {
    return art::small(art::emoji("🤲"));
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

/// Someone with a hand held out to shake: a friend.
inline art::Figure shakingHands(std::string_view who) {
    return art::arranged(std::string(who) + " 44 44 84;🤝 80 80 36");
}

/// The family, each relation drawn alike wherever it is shown, as the animals-and-people board draws it: a
/// mother and a father grown-ups, a sister or a brother a child beside the owner that says whose they are,
/// an older one taller than that owner and in the big pupils' school uniform, a younger one smaller.
inline art::Figure mother() {
    return boardPicture(kAnimalWords, "mother");
}
inline art::Figure father() {
    return boardPicture(kAnimalWords, "father");
}
inline art::Figure oldSister() {
    return art::arranged("uniform girl 50 50 100");
}
inline art::Figure youngSister() {
    return small(small(emoji("👧")));
}
inline art::Figure oldBrother() {
    return art::arranged("uniform boy 50 50 100");
}

/// Hana between her older and her younger sister: "Hana has two sisters", "three sisters".
inline std::string hanaAndHerSisters() {
    return scene({oldSister(), small(cast(Hana)), youngSister()});
}

/// The people board's pupil with a school bag: a student, drawn alike in every sentence; the same pupil
/// as a boy where the sentence says "he".
inline art::Figure student() {
    return boardPicture(kAnimalWords, "student");
}
inline art::Figure boyStudent() {
    return art::arranged(joined<pupil::kBag, pupil::kBoy, pupil::kPlace>);
}

/// A boy and a girl in the uniforms of junior high school, where the little pupils carry their school bags.
inline art::Figure juniorHighPupils() {
    return art::arranged("uniform boy 31 50 62;uniform girl 69 50 62");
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
/// The verbs board's child at bat with a baseball: a question about what you play shows the game the answer
/// names.
inline art::Figure playingBaseball() {
    return art::arranged(kVerbWords[0].examples[0].picture);
}
/// A park: trees and a slide, where a landscape of mountains and a river says no park.
inline constexpr std::string_view kPark = "🌳 20 36 54;🛝 58 58 76;🌳 90 26 30";
inline art::Figure park() {
    return art::arranged(kPark);
}
/// A hand waving hello at a place (its arrangement parts): someone waits there for the walker beside it, who
/// "comes to" it, where the walker alone "goes to" it. The one who comes is the walker, marked as the
/// sentence's subject.
inline art::Figure welcomingAt(std::string_view place) {
    return art::arranged(std::string(place) + ";👋 82 74 34");
}
/// A shop with food before it: the food shop.
inline art::Figure foodShop() {
    return art::arranged("🏪 50 42 72;🍎 24 86 22;🍞 50 88 22;🥕 76 86 22");
}
/// Several foods together: "foods", where one lunch box is "lunch".
inline art::Figure foods() {
    return art::arranged("🍔 32 34 60;🍕 76 44 48;🍙 40 80 44");
}
/// A stack of CDs: more than one.
inline art::Figure cds() {
    return art::arranged("💿 32 64 50;💿 50 50 50;💿 68 36 50");
}
/// A pencil beside a subject: studies it.
inline art::Figure studying() {
    return art::small(art::emoji("✏️"));
}
/// An elephant with a mouse at its feet: big, shown against something small.
inline art::Figure big() {
    return art::arranged("🐘 42 46 82;🐁 86 84 26");
}
/// Cast member `who` in the doorway of a house: in the house, where beside it is only near it.
inline art::Figure inTheHouse(int who) {
    return art::arranged("🏠 50 52 96;cast " + std::to_string(who) + " 50 64 30");
}
/// The father at the wheel, seen through the windscreen: drives.
inline art::Figure fatherDriving() {
    return art::arranged("🚘 50 60 88;👨 50 38 32 moustache");
}

} // namespace zarnavel::marks
