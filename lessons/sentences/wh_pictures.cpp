/*
 * Composes the pictures of the two wh-question folders as drawing texts, one list for each folder.
 * A list holds 26 questions and then their 26 answers, so entry k and entry k + 26 belong
 * together, and an entry's place in the list decides which file it becomes. Most entries are a
 * scene put together from emoji, cast figures and marks; the two helpers at the top draw answers
 * that need things placed exactly. Nothing is kept between calls: each call builds its list anew.
 */
#include "lessons/sentences/wh_pictures.h"

#include "art/calendar_keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/picture/thing_words.h"
#include "lessons/sentences/picture_marks.h"

namespace zarnavel {

using namespace marks;

namespace {

using art::arranged;
using art::calendar;

// The things board's table with the apple on its top.
art::Figure appleOnTheTable() {
    // The table's place in kThingWords. If that list is reordered this number must follow, or the
    // apple lands on some other thing.
    constexpr int table = 6;
    // The semicolon ends the table's own drawing and starts one more element. Elements are drawn
    // in the order written, so the apple comes last and lies over the table top.
    return arranged(std::string(item(kThingWords, table).picture) + ";🍎 50 26 28");
}

// Bob drawn small enough that his shirt goes on below him to the frame, the pocket whole on its chest and
// three big candies peeping out of it: drawn before the pocket, they stand in it.
art::Figure candiesInBobsPocket() {
    // A box gives its left, top, width and height. The shirt's middle is 22.6 + 54.7 / 2, just
    // under 50, which is the figure's own x, so it continues straight below him. The pocket spans
    // 54 to 78 across and starts at 72; the candies at 58, 64 and 70 lie within that width, with
    // their middles a little above its edge, so the pocket hides only their lower parts. Moving
    // the pocket means moving the candies and the seam line with it.
    return arranged("box 22.6 50 54.7 60 #2878e6 0;cast 2 50 38 76;🍬 58 70 22;🍬 70 68 22;🍬 64 63 22;"
                    "box 54 72 24 20 #1a56b0 3;line 56 76 76 76 #8fb4ec 1");
}

} // namespace

// clang-format off
std::vector<std::string> whPictures1() {
    // The mark that closes a question follows its question word: asked() for entries 1 to 13,
    // where() for 14 to 21 and when() for 22 to 26. The answer has the thing, place or time itself
    // where the question has the mark: entry 22 is the cake with when(), and entry 48 the cake
    // with a calendar. A vector has no fixed length, so an entry left out still compiles and
    // shifts each later picture by one file.
    return {
        // What, where and when: the questions.
        scene({emoji("🍎"), asked()}),
        scene({you(), far(emoji("🐈")), asked()}),
        scene({emoji("🍊"), asked()}),
        scene({emoji("🎹"), asked()}),
        scene({emoji("🌹"), small(emoji("🎨")), asked()}),
        scene({small(emoji("🧒")), clock(3, 30), asked()}),
        scene({you(), playingBaseball(), asked()}),
        scene({you(), emoji("🧒"), small(emoji("🐾")), asked()}),
        scene({you(), emoji("🧒"), small(emoji("📖")), asked()}),
        scene({cast(Bob), emoji("⚽"), asked()}),
        scene({cast(Lisa), having(), asked()}),
        scene({cast(Hana), small(emoji("📖")), asked()}),
        scene({cast(Bob), liking(), asked()}),
        scene({cast(Mail), where()}),
        scene({cast(Lisa), where()}),
        scene({emoji("🍎"), where()}),
        scene({emoji("🍬", 3), where()}),
        scene({you(), emoji("⚽"), where()}),
        scene({you(), walker(), where()}),
        scene({cast(Daniel), emoji("⚾"), where()}),
        scene({cast(Lisa), walker(), where()}),
        scene({emoji("🎂"), yours(), when()}),
        scene({you(), emoji("⚾"), when()}),
        scene({you(), emoji("🏊"), when()}),
        scene({cast(Daniel), emoji("🏃"), when()}),
        scene({cast(Mail), emoji("🍳"), when()}),
        // The answers.
        scene({emoji("🍎")}),
        scene({emoji("🐈")}),
        scene({emoji("🍊")}),
        scene({emoji("🎹")}),
        scene({emoji("🌹"), small(emoji("🟥"))}),
        scene({clock(3, 30)}),
        scene({emoji("🧒"), me(), emoji("⚾")}),
        scene({emoji("🧒"), me(), emoji("🐹")}),
        scene({emoji("🧒"), me(), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({cast(Bob), emoji("⚽")}),
        scene({cast(Lisa), having(), emoji("🎻")}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({cast(Bob), liking(), emoji("🍔"), emoji("🍕")}),
        scene({small(cast(Mail)), arranged(abc_drawings::kitchen)}),
        scene({inTheHouse(Lisa), whose({cast(Hana)})}),
        scene({appleOnTheTable()}),
        scene({candiesInBobsPocket()}),
        scene({emoji("🧒"), me(), emoji("⚽"), emoji("🏫")}),
        scene({walker(), me(), park()}),
        scene({cast(Daniel), emoji("⚾"), park()}),
        scene({cast(Lisa), walker(), emoji("🏠"), whose({cast(Hana)})}),
        scene({emoji("🎂"), calendar(2, 10)}),
        scene({emoji("🧒"), me(), emoji("⚾"), afterSchool()}),
        scene({emoji("🏊"), me(), onDay("Tuesday"), onDay("Friday")}),
        scene({cast(Daniel), emoji("🏃"), onDay("Sunday")}),
        scene({cast(Mail), emoji("🍳"), everyDay()}),
    };
}

// These scenes must agree with the rows of wh2_rows.h, numbers included: nine candies are drawn
// for question 24 and its answer, thirty balls for 25, and the price in answer 26 is the 600 yen
// of its text. Where rows read alike, the picture alone tells them apart: questions 2 and 4 both
// ask "Who is he?", one beside a teacher and one beside Bob, and the answer "It is mine." goes
// once with the umbrella and once with the pens.
std::vector<std::string> whPictures2() {
    return {
        // Who, whose, which, how, how many and how much: the questions.
        scene({you(), cast(Mail), asked()}),
        scene({emoji("👨‍🏫"), asked()}),
        scene({emoji("👧"), asked()}),
        scene({cast(Bob), asked()}),
        scene({emoji("🎻"), asked()}),
        scene({emoji("⚾"), asked()}),
        scene({emoji("📖"), small(emoji("🇬🇧")), asked()}),
        scene({emoji("🏊"), small(emoji("🏫")), asked()}),
        scene({emoji("👜"), whoseAsked(), asked()}),
        scene({far(emoji("🚗")), whoseAsked(), asked()}),
        scene({emoji("🍬", 5), whoseAsked(), asked()}),
        scene({emoji("☂️"), whoseAsked(), asked()}),
        scene({emoji("🖊️"), whoseAsked(), asked()}),
        scene({emoji("🐈"), emoji("🐕"), asked()}),
        scene({emoji("👧"), emoji("👦"), asked()}),
        scene({emoji("🖊️", 2), yours(), asked()}),
        scene({you(), liking(), emoji("⚽"), emoji("⚾"), asked()}),
        scene({you(), emoji("⚽"), emoji("🎾"), asked()}),
        scene({cast(Bob), liking(), small(emoji("🍳")), small(emoji("😋")), asked()}),
        scene({cast(Mail), walker(), park(), emoji("🏫"), asked()}),
        scene({you(), emoji("🏫"), asked()}),
        scene({you(), park(), asked()}),
        scene({father(), whose({cast(Hana)})}, {emoji("🇺🇸"), asked()}),
        scene({emoji("🍬", 9), asked()}),
        scene({cast(Lisa), having(), emoji("⚽", 30), asked()}),
        scene({emoji("📕"), small(emoji("🏷️")), asked()}),
        // The answers.
        scene({cast(Mail, Talking), me()}),
        scene({emoji("👨‍🏫"), ours()}),
        scene({youngSister(), whose({cast(Hana)})}),
        scene({shakingHands("cast 2")}, {ours()}),
        scene({cast(Lisa), emoji("🎻")}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({oldSister(), whose({cast(Hana)}), emoji("🏊")}),
        scene({emoji("👜"), whose({cast(Mail)})}),
        scene({emoji("🚗"), whose({father()}), whose({cast(Hana)})}),
        scene({emoji("🍬", 5), whose({cast(Bob)})}),
        scene({emoji("☂️"), mine()}),
        scene({emoji("🖊️"), yours()}),
        scene({small(emoji("🐈")), emoji("🐕"), small(emoji("👈"))}),
        scene({small(emoji("👧")), emoji("👦"), small(emoji("👈"))}),
        scene({small(emoji("🖊️")), emoji("🖊️"), mine()}),
        scene({emoji("🧒"), me(), liking(), emoji("⚾")}),
        scene({emoji("🧒"), me(), emoji("🎾")}),
        scene({cast(Bob), liking(), emoji("😋")}),
        scene({cast(Mail), walker(), park()}),
        scene({emoji("🧒"), me(), walker(), emoji("🏫")}),
        scene({emoji("🚴"), me(), park()}),
        scene({father(), emoji("✈️"), emoji("🇺🇸")}),
        scene({emoji("🍬", 9)}),
        scene({cast(Lisa), having(), emoji("⚽", 30)}),
        scene({emoji("📕"), price(600)}),
    };
}
// clang-format on

} // namespace zarnavel
