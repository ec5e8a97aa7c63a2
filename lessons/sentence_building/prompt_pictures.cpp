#include "lessons/sentence_building/prompt_pictures.h"

#include "art/building_keys.h"
#include "art/keys.h"

#include <vector>

namespace zarnavel {

namespace {

using art::castFigure;
using art::scene;
using art::things;

// The cast as CharacterCast numbers them.
constexpr int kMail = 1, kBob = 2, kLisa = 3, kDaniel = 4, kHana = 5;

std::string thing(const char* emoji, int count = 1) {
    return scene({things(emoji, count)});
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
        scene({castFigure(kBob), castFigure(kDaniel)}),
        rabbits,
        red,
        scene({castFigure(kHana)}),
        student,
        scene({castFigure(kHana), things("👩")}),
        scene({castFigure(kLisa)}),
        thing("👮"),
        scene({castFigure(kBob)}),
        student,
        scene({castFigure(kMail)}),
        scene({castFigure(kLisa), things("🇦🇺")}),
        student,
        scene({castFigure(kHana)}),
        singer,
        singer,
        scene({castFigure(kBob)}),
    };
    return pick(pictures, item);
}

std::string generalVerbPromptPicture(int item) {
    // Japanese calendars print Saturday in blue and Sunday in red.
    const art::Figure saturday = art::calendarDay("土", art::Rgb{30, 110, 225}),
                      sunday = art::calendarDay("日", art::Rgb{228, 50, 50});
    const art::Figure cats = things("🐈", 2), school = things("🏫"), baseball = things("⚾"),
                      like = things("❤️"), dislike = things("💔"), no = things("🚫");
    const std::string afterSchool = scene({baseball, school}), cooking = scene({like, things("🍳")}),
                      likeCats = scene({like, cats}), piano = thing("🎹"),
                      lisaMusic = scene({castFigure(kLisa), things("🎧")}),
                      theyLikeCats = scene({things("🧑‍🤝‍🧑"), like, cats}),
                      hanaPiano = scene({castFigure(kHana), things("🎹")}),
                      bobSunday = scene({castFigure(kBob), school, sunday}),
                      toSchool = scene({castFigure(kBob), castFigure(kDaniel), school}),
                      english = scene({things("🗣️"), things("🇬🇧")});
    const std::vector<std::string> pictures{
        afterSchool,
        cooking,
        likeCats,
        piano,
        scene({school, saturday}),
        afterSchool,
        cooking,
        piano,
        scene({things("👩"), things("🇬🇧"), school}),
        scene({no, baseball, school}),
        scene({dislike, cats}),
        scene({no, school, saturday}),
        lisaMusic,
        lisaMusic,
        scene({castFigure(kDaniel), baseball, school}),
        scene({castFigure(kMail), like, things("🍳")}),
        theyLikeCats,
        hanaPiano,
        bobSunday,
        scene({castFigure(kDaniel), baseball}),
        theyLikeCats,
        hanaPiano,
        scene({things("👩"), dislike, baseball}),
        toSchool,
        toSchool,
        bobSunday,
        english,
        english,
    };
    return pick(pictures, item);
}

std::string whPromptPicture(int item) {
    const art::Figure what = things("❓");
    const std::vector<std::string> pictures{
        scene({things("👇"), what}),
        scene({things("👉"), what}),
        art::clockFace(3, 0),
        scene({things("🎨"), what}),
        scene({things("⚽"), things("🎾"), what}),
        scene({things("🤲"), what}),
        scene({castFigure(kBob), things("⚽"), what}),
        scene({castFigure(kHana), things("📚"), what}),
        scene({castFigure(kMail), things("🔍")}),
        scene({things("🍎"), things("🔍")}),
        scene({castFigure(kLisa), things("🗺️")}),
        scene({things("🎂"), what}),
        scene({things("🏊"), what}),
        scene({castFigure(kMail), things("🍳"), what}),
        scene({things("👩"), what}),
        scene({things("👨"), what}),
        scene({things("🧑"), what}),
        scene({what, things("⚾")}),
        scene({things("🎒"), what}),
        scene({things("🚗"), what}),
        scene({things("🖊️"), what}),
        scene({things("🐕"), things("🐈")}),
        thing("🖊️", 2),
        scene({things("⚽"), things("⚾")}),
        scene({things("🚌"), things("🚲"), things("🏫")}),
        thing("🍬", 6),
        scene({castFigure(kLisa), things("⚽", 3)}),
        scene({things("📕"), things("💴")}),
    };
    return pick(pictures, item);
}

} // namespace zarnavel
