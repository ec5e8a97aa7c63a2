// What the sentence pictures share: the cast by name and the small marks beside a figure that a child reads
// as a word of the sentence.
#pragma once

#include "art/scene_keys.h"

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

} // namespace zarnavel::marks
