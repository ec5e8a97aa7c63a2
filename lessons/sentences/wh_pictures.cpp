#include "lessons/sentences/wh_pictures.h"

#include "lessons/sentences/picture_marks.h"

namespace zarnavel {

using namespace marks;

// clang-format off
std::vector<std::string> whPictures1() {
    return {
        // What, where and when: the questions.
        scene({emoji("🍎"), asked()}),
        scene({you(), far(emoji("🐈")), asked()}),
        scene({emoji("🍊"), asked()}),
        scene({emoji("🎹"), asked()}),
        scene({emoji("🌹"), small(emoji("🎨")), asked()}),
        scene({small(emoji("🧒")), clock(3, 30), asked()}),
        scene({you(), emoji("🤾"), asked()}),
        scene({you(), emoji("🧒"), small(emoji("🐾")), asked()}),
        scene({you(), emoji("🧒"), small(emoji("📖")), asked()}),
        scene({cast(Bob), small(emoji("🤾")), asked()}),
        scene({cast(Lisa), small(emoji("🤲")), asked()}),
        scene({cast(Hana), small(emoji("📖")), asked()}),
        scene({cast(Bob), liking(), asked()}),
        scene({cast(Mail), where()}),
        scene({cast(Lisa), where()}),
        scene({emoji("🍎"), where()}),
        scene({emoji("🍬", 3), where()}),
        scene({you(), emoji("⚽"), where()}),
        scene({you(), walker(), where()}),
        scene({cast(Daniel), emoji("⚾"), where()}),
        scene({cast(Lisa), small(walker()), where()}),
        scene({you(), emoji("🎂"), when()}),
        scene({you(), emoji("⚾"), when()}),
        scene({you(), emoji("🏊"), when()}),
        scene({cast(Daniel), emoji("🏃"), when()}),
        scene({cast(Mail), emoji("🍳"), when()}),
        // The answers. Tuesday and Friday are the days of fire and gold, Sunday the day of the sun.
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
        scene({cast(Lisa), emoji("🎻")}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({cast(Bob), liking(), emoji("🍔"), emoji("🍕")}),
        scene({cast(Mail), emoji("🚰"), small(emoji("🍳"))}),
        scene({cast(Lisa), emoji("🏠"), small(cast(Hana))}),
        scene({far(emoji("🍎")), emoji("🪑")}),
        scene({cast(Bob), emoji("👖"), small(emoji("🍬", 3))}),
        scene({emoji("🧒"), me(), emoji("⚽"), emoji("🏫")}),
        scene({walker(), me(), emoji("🏞️")}),
        scene({cast(Daniel), emoji("⚾"), emoji("🏞️")}),
        scene({cast(Lisa), small(walker()), emoji("🏠"), small(cast(Hana))}),
        scene({emoji("🎂"), small(emoji("⛄"))}),
        scene({emoji("🧒"), me(), emoji("⚾"), small(emoji("🏫")), small(emoji("🌇"))}),
        scene({emoji("🏊"), me(), small(emoji("🔥")), small(emoji("🪙"))}),
        scene({cast(Daniel), emoji("🏃"), small(emoji("☀️"))}),
        scene({cast(Mail), emoji("🍳"), small(emoji("🔁"))}),
    };
}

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
        scene({emoji("👜"), asked()}),
        scene({far(emoji("🚗")), asked()}),
        scene({emoji("🍬", 5), asked()}),
        scene({emoji("☂️"), asked()}),
        scene({emoji("🖊️"), asked()}),
        scene({emoji("🐈"), emoji("🐕"), asked()}),
        scene({emoji("👧"), emoji("👦"), asked()}),
        scene({emoji("🖊️"), emoji("✏️"), asked()}),
        scene({you(), liking(), emoji("⚽"), emoji("⚾"), asked()}),
        scene({you(), emoji("⚽"), emoji("🎾"), asked()}),
        scene({cast(Bob), liking(), small(emoji("🍳")), small(emoji("😋")), asked()}),
        scene({cast(Mail), emoji("🏞️"), emoji("🏫"), asked()}),
        scene({you(), emoji("🏫"), asked()}),
        scene({you(), emoji("🏞️"), asked()}),
        scene({emoji("👨"), small(cast(Hana)), emoji("🇺🇸"), asked()}),
        scene({emoji("🍬", 9), asked()}),
        scene({cast(Lisa), emoji("⚾", 16), asked()}),
        scene({emoji("📕"), small(emoji("🏷️")), asked()}),
        // The answers.
        scene({cast(Mail, Talking), me()}),
        scene({emoji("👨‍🏫"), small(emoji("🏫")), small(emoji("🧒", 2))}),
        scene({cast(Hana), small(emoji("👧")), small(emoji("🎀"))}),
        scene({cast(Bob), small(emoji("🤝")), small(emoji("🧒", 2))}),
        scene({cast(Lisa), emoji("🎻")}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({emoji("👩"), emoji("🏊"), small(cast(Hana))}),
        scene({emoji("👜"), cast(Mail)}),
        scene({emoji("🚗"), emoji("👨"), small(cast(Hana))}),
        scene({emoji("🍬", 5), cast(Bob)}),
        scene({emoji("☂️"), emoji("🧒"), me()}),
        scene({emoji("🖊️"), you(), emoji("🧒")}),
        scene({small(emoji("🐈")), emoji("🐕"), small(emoji("👈"))}),
        scene({small(emoji("👧")), emoji("👦"), small(emoji("👈"))}),
        scene({small(emoji("✏️")), emoji("🖊️"), emoji("🧒"), me()}),
        scene({emoji("🧒"), me(), liking(), emoji("⚾")}),
        scene({emoji("🧒"), me(), emoji("🎾")}),
        scene({cast(Bob), liking(), emoji("😋")}),
        scene({cast(Mail), small(walker()), emoji("🏞️")}),
        scene({emoji("🧒"), me(), walker(), emoji("🏫")}),
        scene({emoji("🚴"), me(), emoji("🏞️")}),
        scene({emoji("👨"), emoji("✈️"), emoji("🇺🇸")}),
        scene({emoji("🍬", 9)}),
        scene({cast(Lisa), emoji("⚾", 16), small(emoji("🤲"))}),
        scene({emoji("📕"), price(600)}),
    };
}
// clang-format on

} // namespace zarnavel
