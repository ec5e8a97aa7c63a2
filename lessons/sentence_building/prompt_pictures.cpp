#include "lessons/sentence_building/prompt_pictures.h"

#include "art/scene_keys.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentences/picture_marks.h"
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
    // The marks the wh lessons' pictures use for what a question asks, you, likes and whose.
    using namespace marks;
    const std::vector<std::string> pictures{
        scene({emoji("👇"), asked()}),
        scene({emoji("👉"), far(emoji("❓"))}), // that: over there
        scene({clock(3, 0), asked()}),
        scene({emoji("🎨"), asked()}),
        scene({you(), emoji("🤾"), asked()}),
        scene({you(), emoji("🤲"), asked()}),
        scene({cast(Bob), small(emoji("🤾")), asked()}),
        scene({cast(Hana), emoji("📚"), asked()}),
        scene({cast(Mail), where()}),
        scene({emoji("🍎"), where()}),
        scene({cast(Lisa), small(walker()), where()}),
        scene({you(), emoji("🎂"), when()}),
        scene({you(), emoji("🏊"), when()}),
        scene({cast(Mail), emoji("🍳"), when()}),
        scene({emoji("👩"), asked()}),
        scene({emoji("👨"), asked()}),
        scene({you(), emoji("🧑"), asked()}),
        scene({asked(), emoji("⚾")}),
        scene({emoji("🎒"), whoseAsked(), asked()}),
        scene({far(emoji("🚗")), far(whoseAsked()), asked()}),
        scene({emoji("🖊️"), whoseAsked(), asked()}),
        scene({emoji("🐕"), emoji("🐈"), asked()}),
        scene({you(), emoji("🖊️", 2), asked()}),
        scene({you(), liking(), emoji("⚽"), emoji("⚾"), asked()}),
        scene({you(), emoji("🚌"), emoji("🚲"), emoji("🏫"), asked()}),
        scene({emoji("🍬", 6), asked()}),
        scene({cast(Lisa), emoji("⚽", 3), asked()}),
        scene({emoji("📕"), emoji("💴"), asked()}),
    };
    return pick(pictures, item);
}

} // namespace zarnavel
