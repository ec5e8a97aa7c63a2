/*
 * Composes the pictures of two sentence drills as strings, one scene for each item, out of small
 * marks such as a character, a thing, a clock or a price. Both functions build a fresh list on
 * each call and return it to the caller. Position is the only link between a scene and its item,
 * so scenes and item rows have to be added, removed or moved together.
 */
#include "lessons/sentences/drill_pictures.h"

#include "lessons/sentences/picture_marks.h"

namespace zarnavel {

using namespace marks;

// A role item's question asks the child as that character, and its picture shows the character saying its
// true statement: "I", the child's own answer; the "my" of its question is the character's own. An item
// about this or that points at its thing.
// clang-format off
std::vector<std::string> beVerbDrillPictures() {
    // The scene shows what is true, not what is asked. "Are they four tigers?" gets three tigers,
    // and the ice cream asked about at 50 yen is marked 100. The two "Is he Daniel?" items differ
    // only here: item 9 shows Daniel and item 23 shows Bob. Where size is asked, something to
    // measure by stands beside the thing, a ruler by the pencil and a small child by the
    // hamburger.
    return {
        scene({cast(Bob, Talking), me()}),
        scene({cast(Hana, Talking), me(), emoji("🇯🇵")}),
        scene({you(), emoji("🍎")}),
        scene({you(), far(emoji("🐈"))}),
        scene({you(), small(emoji("✏️")), emoji("📏")}),
        scene({you(), emoji("👜"), whose({cast(Hana)})}),
        scene({clock(11, 0)}),
        scene({you(), emoji("📕")}),
        scene({cast(Daniel)}),
        scene({cast(Bob), emoji("🇺🇸")}),
        scene({cast(Hana)}),
        scene({mother(), whose({cast(Hana)})}),
        scene({emoji("🐭", 6)}),
        scene({cast(Bob), small(emoji("🤝")), cast(Daniel)}),
        scene({cast(Mail, Talking), me(), emoji("🇨🇦")}),
        scene({cast(Mail, Talking), me()}),
        scene({you(), emoji("🍅")}),
        scene({you(), emoji("🍏")}),
        scene({you(), far(emoji("🐄"))}),
        scene({you(), emoji("🍔"), small(small(emoji("🧒")))}),
        scene({you(), emoji("🍦"), price(100)}),
        scene({you(), far(boardPicture(kAnimalWords, "squid"))}),
        scene({cast(Bob)}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({cast(Mail)}),
        scene({cast(Lisa), small(emoji("👧"))}),
        scene({emoji("🐅", 3)}),
        scene({father(), whose({cast(Hana)}, Both), mother()}),
    };
}

// A talking character together with me() marks a sentence said as "I", as with Hana and her piano.
// Daniel talks without me() in the eighth scene, where a speaking head and a flag stand beside
// him, so the two marks cannot be swapped for one another. A number after an emoji repeats it, as
// in Lisa's nine balls.
std::vector<std::string> generalVerbDrillPictures() {
    return {
        scene({you(), cast(Daniel), emoji("⚾"), afterSchool()}),
        scene({you(), cast(Mail), liking(), emoji("🍳")}),
        scene({juniorHighPupils()}, {walker(), emoji("🏫")}),
        scene({father(), whose({cast(Hana)}, Both), mother()}, {liking(), emoji("📺")}),
        scene({you(), cast(Bob)}, {liking(), emoji("🚶"), onDay("Friday")}),
        scene({you(), cast(Bob), emoji("🍞"), emoji("🍚"), everyDay()}),
        scene({cast(Hana), emoji("🎹"), afterSchool()}),
        scene({cast(Daniel, Talking), small(emoji("🗣️")), small(emoji("🇬🇧"))}),
        scene({cast(Lisa), liking(), emoji("🎵")}),
        scene({fatherDriving(), whose({you(), cast(Hana)})}),
        scene({cast(Bob), liking(), foods()}),
        scene({you(), cast(Bob), liking(), emoji("🍬"), emoji("🍬")}),
        scene({you(), cast(Bob), emoji("🍔")}),
        scene({you(), cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({cast(Hana, Talking), me(), having(), emoji("🎹")}),
        scene({emoji("👫"), liking(), cats()}),
        scene({cast(Lisa, Talking), me(), having(), emoji("⚽", 9)}),
        scene({cast(Bob, Talking), me(), emoji("🍔")}),
        scene({cast(Hana), liking(), emoji("🎹")}),
        scene({cast(Daniel), emoji("⚾"), small(emoji("🧢"))}),
        scene({cast(Mail), liking(), emoji("🍳")}),
        scene({cast(Bob), emoji("⚽")}),
        scene({cast(Bob), emoji("🍎")}),
        scene({oldSister(), whose({cast(Hana)})}, {walker(), emoji("🏊")}),
        scene({emoji("👨‍🏫"), ours()}, {small(emoji("🗣️")), small(emoji("🇬🇧")), small(emoji("🏫"))}),
        scene({cast(Mail, Talking), me(), walker(), park()}),
        scene({emoji("👦"), emoji("🎸")}),
        scene({cast(Lisa), emoji("🎧"), cds(), everyDay()}),
    };
}
// clang-format on

} // namespace zarnavel
