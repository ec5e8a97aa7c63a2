#include "lessons/dialogue/choice_pictures.h"

#include "art/arrangement_keys.h"
#include "art/calendar_keys.h"
#include "art/conversation_keys.h"
#include "art/scene_keys.h"
#include "lessons/dialogue/story_pictures.h"
#include "lessons/sentences/picture_marks.h"

#include <stdexcept>
#include <vector>

namespace zarnavel {
namespace {

using art::arrangement;
using art::calendar;
using art::cast;
using art::clock;
using art::emoji;
using art::price;
using art::scene;
using art::small;
using marks::oldSister;
using marks::whose;
using Pictures = std::vector<std::string>;

constexpr int Mail = 1, Bob = 2, Lisa = 3, Daniel = 4, Hana = 5, Hiroshi = art::kHiroshi;
const art::Mood Puzzled = art::Mood::Puzzled;

// In the conversation quizzes Hana's sisters are drawn as every picture of the course draws them, and Hiroshi
// is his own figure.
// A cross says "not" or "doesn't like", as in the conversation about Bob's Sundays.
// clang-format off
Pictures beVerb() {
    return {
        scene({emoji("👜"), oldSister(), whose({cast(Hana)})}),
        arrangement("cast 1 22 60 40;" + story::mailsBagParts(64, 50, 0.72) + ";🟩 90 84 12"),
        arrangement(story::mailsBagParts(40, 50, 0.85) + ";cast 1 84 78 28"),
        scene({cast(Hiroshi), small(emoji("🏫")), small(emoji("📛"))}),
        arrangement("cast 4 22 54 40;🇺🇸 54 42 28;" + story::chicagoParts(82, 52, 36)),
        scene({cast(Daniel), emoji("⚾"), small(emoji("🧢"))}),
        scene({oldSister(), whose({cast(Hana)})}),
        scene({emoji("👨‍🏫"), small(emoji("🇬🇧")), small(cast(Hana))}),
        scene({emoji("👴"), small(cast(Hana))}),
    };
}

Pictures generalVerb() {
    return {
        scene({small(cast(Bob)), art::candy(), small(emoji("🍬"))}),
        scene({art::candy(), emoji("🍬"), small(cast(Hana))}),
        story::youngSistersHamster(),
        scene({cast(Lisa), emoji("🎾"), small(emoji("🎵")), small(emoji("💗"))}),
        scene({cast(Mail), emoji("🍳")}),
        arrangement("cast 3 28 54 50;🎻 66 50 44;" + story::dayLeafParts("Sunday", 88, 80, 32)),
        scene({cast(Bob, Puzzled), emoji("⚽"), small(emoji("❌"))}),
        scene({oldSister(), whose({cast(Hana)}), emoji("🏊‍♀️"), small(emoji("🏫"))}),
        scene({cast(Bob, Puzzled), small(emoji("🏊‍♀️")), small(emoji("❌"))}, {oldSister(), whose({cast(Hana)})}),
    };
}

Pictures whQuestion() {
    return {
        scene({cast(Lisa), emoji("🇦🇺"), art::arranged(story::cairnsParts())}),
        scene({cast(Lisa), emoji("🏊‍♀️"), calendar(2)}),
        scene({emoji("🇦🇺"), calendar(8), emoji("⛄")}),
        scene({cast(Hiroshi), small(emoji("🤝")), oldSister(), whose({cast(Hana)})}),
        scene({cast(Hiroshi), cast(Bob), small(emoji("🧮")), small(emoji("🎮"))}),
        scene({cast(Bob), small(art::walker()), emoji("🏠"), small(cast(Hiroshi))}),
        scene({cast(Hana), emoji("🎂"), calendar(2, 10)}),
        story::birthdayCake(11),
        scene({cast(Mail), emoji("🎂"), small(cast(Hana))}),
    };
}

Pictures whAnswer() {
    return {
        scene({emoji("🦑")}),
        scene({emoji("🍋")}),
        scene({emoji("🏊"), emoji("🏫")}),
        scene({emoji("🎂"), calendar(8, 22)}),
        scene({cast(Hiroshi), small(emoji("💬")), small(emoji("📛"))}),
        scene({emoji("🎹"), small(cast(Hana))}),
        scene({cast(Daniel), emoji("⚾"), small(emoji("💗"))}),
        scene({clock(8, 45)}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({art::arranged("🎻 44 54 84"), small(cast(Lisa))}), // clear of Lisa's square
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
