#include "lessons/sentence_building/prompt_pictures.h"

#include "art/scene_keys.h"

#include <vector>

namespace zarnavel {

namespace {

using art::scene;

// The cast as CharacterCast numbers them.
constexpr int kMail = 1, kBob = 2, kLisa = 3, kDaniel = 4, kHana = 5;

std::string thing(const char* glyph, int count = 1) {
    return scene({art::emoji(glyph, count)});
}

const std::string& pick(const std::vector<std::string>& pictures, int item) {
    return pictures.at(static_cast<size_t>(item - 1));
}

} // namespace

std::string bePromptPicture(int item) {
    const std::string student = thing("🧑‍🎓"), singer = thing("🧑‍🎤"), red = thing("🔴"),
                      rabbits = thing("🐇", 7);
    const std::vector<std::string> pictures{
        thing("🖊️"),
        thing("🍎"),
        thing("🐕"),
        thing("🐇"),
        thing("📓"),
        thing("🍊"),
        thing("🐦"),
        red,
        thing("🐘"),
        thing("✏️", 2),
        rabbits,
        scene({art::cast(kBob), art::cast(kDaniel)}),
        rabbits,
        red,
        scene({art::cast(kHana)}),
        student,
        scene({art::cast(kHana), art::emoji("👩")}),
        scene({art::cast(kLisa)}),
        thing("👮"),
        scene({art::cast(kBob)}),
        student,
        scene({art::cast(kMail)}),
        scene({art::cast(kLisa), art::emoji("🇦🇺")}),
        student,
        scene({art::cast(kHana)}),
        singer,
        singer,
        scene({art::cast(kBob)}),
    };
    return pick(pictures, item);
}

std::string generalVerbPromptPicture(int item) {
    const art::Figure cats = art::emoji("🐈", 2), school = art::emoji("🏫"), baseball = art::emoji("⚾"),
                      like = art::emoji("❤️"), dislike = art::emoji("💔"), no = art::emoji("🚫");
    const std::string afterSchool = scene({baseball, school}), cooking = scene({like, art::emoji("🍳")}),
                      likeCats = scene({like, cats}), piano = thing("🎹"),
                      lisaMusic = scene({art::cast(kLisa), art::emoji("🎧")}),
                      theyLikeCats = scene({art::emoji("🧑‍🤝‍🧑"), like, cats}),
                      hanaPiano = scene({art::cast(kHana), art::emoji("🎹")}),
                      bobGoes = scene({art::cast(kBob), art::walker(), school}),
                      toSchool = scene({art::cast(kBob), art::cast(kDaniel), school}),
                      english = scene({art::emoji("🗣️"), art::emoji("🇬🇧")});
    const std::vector<std::string> pictures{
        afterSchool,
        cooking,
        likeCats,
        piano,
        scene({art::walker(), school}),
        afterSchool,
        cooking,
        piano,
        scene({art::emoji("👩"), art::emoji("🇬🇧"), school}),
        scene({no, baseball, school}),
        scene({dislike, cats}),
        scene({no, art::walker(), school}),
        lisaMusic,
        lisaMusic,
        scene({art::cast(kDaniel), baseball, school}),
        scene({art::cast(kMail), like, art::emoji("🍳")}),
        theyLikeCats,
        hanaPiano,
        bobGoes,
        scene({art::cast(kDaniel), baseball}),
        theyLikeCats,
        hanaPiano,
        scene({art::emoji("👩"), dislike, baseball}),
        toSchool,
        toSchool,
        bobGoes,
        english,
        english,
    };
    return pick(pictures, item);
}

std::string whPromptPicture(int item) {
    const art::Figure what = art::emoji("❓");
    const std::vector<std::string> pictures{
        scene({art::emoji("👇"), what}),
        scene({art::emoji("👉"), art::far(what)}), // that: over there
        scene({art::clock(3, 0)}),
        scene({art::emoji("🎨"), what}),
        scene({art::emoji("⚽"), art::emoji("🎾"), what}),
        scene({art::emoji("🤲"), what}),
        scene({art::cast(kBob), art::emoji("⚽"), what}),
        scene({art::cast(kHana), art::emoji("📚"), what}),
        scene({art::cast(kMail), art::emoji("🔍")}),
        scene({art::emoji("🍎"), art::emoji("🔍")}),
        scene({art::cast(kLisa), art::emoji("🗺️")}),
        scene({art::emoji("🎂"), what}),
        scene({art::emoji("🏊"), what}),
        scene({art::cast(kMail), art::emoji("🍳"), what}),
        scene({art::emoji("👩"), what}),
        scene({art::emoji("👨"), what}),
        scene({art::emoji("🧑"), what}),
        scene({what, art::emoji("⚾")}),
        scene({art::emoji("🎒"), what}),
        scene({art::far(art::emoji("🚗")), what}),
        scene({art::emoji("🖊️"), what}),
        scene({art::emoji("🐕"), art::emoji("🐈")}),
        thing("🖊️", 2),
        scene({art::emoji("⚽"), art::emoji("⚾")}),
        scene({art::emoji("🚌"), art::emoji("🚲"), art::emoji("🏫")}),
        thing("🍬", 6),
        scene({art::cast(kLisa), art::emoji("⚽", 3)}),
        scene({art::emoji("📕"), art::emoji("💴")}),
    };
    return pick(pictures, item);
}

} // namespace zarnavel
