#include "lessons/dialogue/choice_pictures.h"

#include "art/calendar_keys.h"
#include "art/scene_keys.h"

#include <stdexcept>
#include <vector>

namespace zarnavel {
namespace {

using art::calendar;
using art::cast;
using art::clock;
using art::emoji;
using art::price;
using art::scene;
using art::small;
using Pictures = std::vector<std::string>;

constexpr int Mail = 1, Bob = 2, Lisa = 3, Daniel = 4, Hana = 5;
const art::Mood Puzzled = art::Mood::Puzzled;

// In the conversation quizzes a girl is Hana's sister and a boy Hiroshi, as the scenes have them.
// clang-format off
Pictures beVerb() {
    return {
        scene({emoji("👜"), emoji("👧"), small(cast(Hana))}),
        scene({cast(Mail), emoji("👜"), small(emoji("🟩"))}),
        scene({emoji("👜"), small(cast(Mail))}),
        scene({emoji("🧑‍🎓"), small(emoji("📛"))}),
        scene({cast(Daniel), emoji("🇺🇸"), small(emoji("🏙️"))}),
        scene({cast(Daniel), emoji("⚾"), small(emoji("🧢"))}),
        scene({emoji("👧"), small(cast(Hana))}),
        scene({emoji("👨‍🏫"), small(emoji("🇬🇧")), small(cast(Hana))}),
        scene({emoji("👴"), small(cast(Hana))}),
    };
}

Pictures generalVerb() {
    return {
        scene({small(cast(Bob)), emoji("🐕"), small(emoji("🍬"))}),
        scene({emoji("🐕"), emoji("🍬"), small(cast(Hana))}),
        scene({small(cast(Hana)), emoji("👧"), emoji("🐹")}),
        scene({cast(Lisa), emoji("🎾"), small(emoji("🎵")), small(emoji("💗"))}),
        scene({cast(Mail), emoji("🍳")}),
        scene({cast(Lisa), emoji("🎻")}),
        scene({cast(Bob, Puzzled), emoji("⚽")}),
        scene({emoji("🏊‍♀️"), small(emoji("🏫")), small(cast(Hana))}),
        scene({cast(Bob, Puzzled), small(emoji("🏊‍♀️"))}),
    };
}

Pictures whQuestion() {
    return {
        scene({cast(Lisa), emoji("🇦🇺"), small(emoji("⛰️"))}),
        scene({cast(Lisa), emoji("🏊‍♀️"), calendar(2)}),
        scene({emoji("🇦🇺"), calendar(8), emoji("⛄")}),
        scene({emoji("👦"), small(emoji("🤝")), emoji("👧"), small(cast(Hana))}),
        scene({emoji("👦"), cast(Bob), small(emoji("➕")), small(emoji("🎮"))}),
        scene({cast(Bob), emoji("🏠"), small(emoji("👦"))}),
        scene({cast(Hana), emoji("🎂"), calendar(2, 10)}),
        scene({emoji("🎂"), emoji("🕯️", 11)}),
        scene({cast(Mail), emoji("🎂"), small(cast(Hana))}),
    };
}

Pictures whAnswer() {
    return {
        scene({emoji("🦑")}),
        scene({emoji("🍋")}),
        scene({emoji("🏊"), emoji("🏫")}),
        scene({emoji("🎂"), calendar(8, 22)}),
        scene({emoji("👦"), small(emoji("💬")), small(emoji("📛"))}),
        scene({emoji("🎹"), small(cast(Hana))}),
        scene({cast(Daniel), emoji("⚾"), small(emoji("💗"))}),
        scene({clock(8, 45)}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({emoji("🎻"), small(cast(Lisa))}),
        scene({cast(Bob), art::walker(), small(emoji("🏫"))}),
        scene({emoji("🖊️"), price(350)}),
        scene({emoji("👴"), small(cast(Hana))}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({emoji("🍬", 3)}),
    };
}
// clang-format on

struct FolderPictures {
    std::string_view folder;
    Pictures (*pictures)();
};

constexpr FolderPictures kFolders[] = {
    {"\\situmon\\", beVerb},
    {"\\situmon2\\", generalVerb},
    {"\\situmon3\\", whQuestion},
    {"\\whkotaeru\\", whAnswer},
};

} // namespace

std::string choicePicture(std::string_view folder, int n) {
    for (const FolderPictures& f : kFolders)
        if (f.folder == folder) return f.pictures().at(static_cast<size_t>(n - 1));
    throw std::invalid_argument("no choice quiz folder " + std::string(folder));
}

} // namespace zarnavel
