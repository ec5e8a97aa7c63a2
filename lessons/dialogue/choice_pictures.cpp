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
using marks::having;
using marks::oldSister;
using marks::Right;
using marks::whose;
using Pictures = std::vector<std::string>;

constexpr int Mail = 1, Bob = 2, Lisa = 3, Daniel = 4, Hana = 5, Hiroshi = art::kHiroshi;
const art::Mood Puzzled = art::Mood::Puzzled;

// In the conversation quizzes Hana's sisters are drawn as every picture of the course draws them, Hiroshi
// is his own figure, and whose someone or something is shows as the sentence pictures show it: the owner's
// arrow.
// A cross says "not" or "doesn't like", as in the conversation about Bob's Sundays.
// clang-format off
Pictures beVerb() {
    // Mail's bag large in its square, so that its green still fills the picture beside her arrow.
    const std::string mailsBag = story::mailsBagParts(50, 56, 1.2);
    return {
        story::hanasOldSistersBag(),
        scene({art::arranged(mailsBag + ";🟩 88 14 18"), whose({cast(Mail)})}), // and a patch of its colour
        scene({art::arranged(mailsBag), whose({cast(Mail)})}),
        scene({cast(Hiroshi), small(emoji("🏫")), small(emoji("📛"))}),
        arrangement("cast 4 22 54 40;🇺🇸 54 42 28;" + story::chicagoParts(82, 52, 36)),
        scene({cast(Daniel), emoji("⚾"), small(emoji("🧢"))}),
        scene({oldSister(), whose({cast(Hana)})}),
        story::hanasFatherTheEnglishTeacher(),
        scene({emoji("👴"), whose({cast(Hana)})}),
    };
}

Pictures generalVerb() {
    return {
        scene({whose({cast(Bob)}, Right), art::candy(), small(emoji("🍬"))}),
        scene({whose({cast(Bob)}, Right), art::candy(), small(emoji("🍬")), whose({cast(Hana)})}),
        story::youngSistersHamster(),
        scene({cast(Lisa), emoji("🎾"), small(emoji("🎵")), small(emoji("💗"))}),
        scene({cast(Mail), emoji("🍳")}),
        arrangement("cast 3 24 54 46;🎻 64 40 46;🤲 62 72 28;" + story::dayLeafParts("Sunday", 89, 84, 24)),
        scene({cast(Bob, Puzzled), emoji("⚽"), small(emoji("❌"))}),
        scene({oldSister(), whose({cast(Hana)}), emoji("🏊‍♀️"), small(emoji("🏫"))}),
        scene({cast(Bob, Puzzled), small(emoji("🏊‍♀️")), small(emoji("❌"))}, {oldSister(), whose({cast(Hana)})}),
    };
}

Pictures whQuestion() {
    const art::Figure cake = art::arranged(story::birthdayCakeParts(11, 50, 50)); // on her eleventh birthday
    return {
        scene({cast(Lisa), emoji("🇦🇺"), art::arranged(story::cairnsParts())}),
        scene({cast(Lisa), emoji("🏊‍♀️"), calendar(2)}),
        scene({emoji("🇦🇺"), calendar(8), emoji("⛄")}),
        scene({marks::shakingHands("cast 6"), whose({oldSister()}), small(whose({cast(Hana)}))}),
        scene({cast(Hiroshi), cast(Bob)}, {small(emoji("🧮")), small(emoji("🎮")), marks::onDay("Sunday")}),
        scene({cast(Bob), marks::onDay("Sunday")}, {art::walker(), emoji("🏠"), whose({cast(Hiroshi)})}),
        scene({cake, whose({cast(Hana)}), calendar(2, 10)}),
        scene({cake, small(whose({cast(Hana)}))}), // the cake as large as it goes, to count its candles
        scene({cast(Mail), cake, whose({cast(Hana)})}),
    };
}

Pictures whAnswer() {
    return {
        scene({marks::boardPicture(kAnimalWords, "squid")}),
        scene({emoji("🍋")}),
        scene({emoji("🏊"), emoji("🏫")}),
        scene({emoji("🎂"), marks::yours(), calendar(8, 22)}),
        scene({cast(Hiroshi), small(emoji("💬")), small(emoji("📛"))}),
        scene({emoji("🎹"), whose({cast(Hana)})}),
        scene({cast(Daniel), emoji("⚾"), small(emoji("💗"))}),
        scene({clock(8, 45)}),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧"))}),
        scene({art::arranged("🎻 44 54 84"), whose({cast(Lisa)})}), // the whole violin, scroll and bow
        scene({cast(Bob), art::walker(), small(emoji("🏫"))}),
        scene({emoji("🖊️"), price(350)}),
        scene({emoji("👴"), whose({cast(Hana)})}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({having(), emoji("🍬", 3)}),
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
