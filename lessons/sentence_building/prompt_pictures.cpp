#include "lessons/sentence_building/prompt_pictures.h"

#include "art/scene_keys.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentences/sentence_pictures.h"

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

// Each item builds a be-verb lesson sentence, or its question or negative, and plays that lesson's recording
// of it: its picture is the lesson's picture of the sentence, marks and all.
std::string bePromptPicture(int item) {
    return sentencePictureOf(BeSentenceBuilder::items()[static_cast<size_t>(item - 1)].model);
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
