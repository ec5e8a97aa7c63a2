#include "lessons/sentence_building/prompt_pictures.h"

#include "art/scene_keys.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentences/picture_marks.h"
#include "lessons/sentences/sentence_pictures.h"

#include <vector>

namespace zarnavel {

namespace {

using art::scene;

const std::string& pick(const std::vector<std::string>& pictures, int item) {
    return pictures.at(static_cast<size_t>(item - 1));
}

} // namespace

// Each item builds a be-verb lesson sentence, or its question or negative, and plays that lesson's recording
// of it: its picture is the lesson's picture of the sentence, marks and all. Items 11 and 13 build its "they"
// of many rabbits from これらは and あれらは: the finger points at these rabbits here and at those over
// there, as at this and that.
std::string bePromptPicture(int item) {
    using namespace marks;
    const art::Figure rabbits = emoji("🐇", 9);
    if (item == 11) return scene({you(), rabbits});
    if (item == 13) return scene({you(), far(rabbits)});
    return sentencePictureOf(BeSentenceBuilder::items()[static_cast<size_t>(item - 1)].model);
}

// The general verbs' prompts show who as the sentence pictures do: a child with the balloon is "I", a child
// pointed at is "you".
std::string generalVerbPromptPicture(int item) {
    using namespace marks;
    const art::Figure child = emoji("🧒"), school = emoji("🏫"), baseball = emoji("⚾"), cooking = emoji("🍳"),
                      piano = emoji("🎹"), dislike = emoji("💔"), no = emoji("🚫");
    const std::string lisaMusic = scene({cast(Lisa), emoji("🎧"), small(emoji("🎵"))}),
                      theyLikeCats = scene({emoji("🧑‍🤝‍🧑")}, {liking(), cats()}),
                      hanaPiano = scene({cast(Hana), having(), piano}),
                      bobGoes = scene({cast(Bob), walker(), school, onDay("Sunday")}),
                      toSchool = scene({cast(Bob), cast(Daniel), walker(), school});
    const std::vector<std::string> pictures{
        scene({child, me(), baseball, afterSchool()}),
        scene({child, me(), cooking, liking()}),
        scene({child, me()}, {cats(), liking()}),
        scene({child, me(), having(), piano}),
        scene({walker(), me(), school, onDay("Saturday")}),
        scene({you(), child, baseball, afterSchool()}),
        scene({you(), child, cooking, liking()}),
        scene({you(), child, having(), piano}),
        scene({emoji("👩"), small(emoji("🗣️")), emoji("🇬🇧"), school}),
        scene({child, me(), no, baseball, afterSchool()}),
        scene({child, me()}, {dislike, cats()}),
        scene({walker(), me(), no, school, onDay("Saturday")}),
        lisaMusic,
        lisaMusic,
        scene({cast(Daniel), baseball, afterSchool()}),
        scene({cast(Mail), liking(), cooking}),
        theyLikeCats,
        hanaPiano,
        bobGoes,
        scene({cast(Daniel), baseball}),
        theyLikeCats,
        hanaPiano,
        scene({emoji("👩"), dislike, baseball}),
        toSchool,
        toSchool,
        bobGoes,
        scene({emoji("🗣️"), me(), emoji("🇬🇧")}),
        scene({you(), emoji("🗣️"), emoji("🇬🇧")}),
    };
    return pick(pictures, item);
}

std::string whPromptPicture(int item) {
    // The marks the wh lessons' pictures use for what a question asks, you, likes, whose and your.
    using namespace marks;
    const std::vector<std::string> pictures{
        scene({emoji("👇"), asked()}),
        scene({emoji("👉"), far(emoji("❓"))}), // that: over there
        scene({clock(3, 0), asked()}),
        scene({emoji("🎨"), asked()}),
        scene({you(), playingBaseball(), asked()}),
        scene({you(), having(), asked()}),
        scene({cast(Bob), emoji("⚽"), asked()}),
        scene({cast(Hana), emoji("📚"), asked()}),
        scene({cast(Mail), where()}),
        scene({emoji("🍎"), where()}),
        scene({cast(Lisa), walker(), where()}),
        scene({emoji("🎂"), yours(), when()}),
        scene({you(), emoji("🏊"), when()}),
        scene({cast(Mail), emoji("🍳"), when()}),
        scene({emoji("👩"), asked()}),
        scene({emoji("👨"), asked()}),
        scene({you(), emoji("🧑"), asked()}),
        scene({asked(), emoji("⚾")}),
        scene({emoji("🎒"), whoseAsked(), asked()}),
        scene({far(emoji("🚗")), whoseAsked(), asked()}),
        scene({emoji("🖊️"), whoseAsked(), asked()}),
        scene({emoji("🐕"), emoji("🐈"), asked()}),
        scene({emoji("🖊️", 2), yours(), asked()}),
        scene({you(), liking(), emoji("⚽"), emoji("⚾"), asked()}),
        scene({you(), emoji("🚌"), emoji("🚲"), emoji("🏫"), asked()}),
        scene({emoji("🍬", 6), asked()}),
        scene({cast(Lisa), having(), emoji("⚽", 3), asked()}),
        scene({emoji("📕"), emoji("💴"), asked()}),
    };
    return pick(pictures, item);
}

} // namespace zarnavel
