/*
 * Maps the file names of the conversations' pictures to the art keys that draw them. The table is
 * filled once, on the first lookup: the illustrations are written out by hand, and the seventeen
 * dog frames are added from dogFrame, which works out pose and place from the frame number.
 * conversationPicture brings the name it is given into canonical form and looks it up, and a name
 * with no entry throws instead of giving an empty key.
 */
#include "lessons/dialogue/conversation_pictures.h"

#include "art/arrangement_keys.h"
#include "art/conversation_keys.h"
#include "art/keys.h"
#include "art/scene_keys.h"
#include "common/asset_path.h"
#include "lessons/dialogue/story_pictures.h"
#include "lessons/sentences/picture_marks.h"

#include <map>
#include <stdexcept>

namespace zarnavel {
namespace {

using art::arrangement;
using art::cast;
using art::emoji;
using art::Mood;
using art::scene;
using art::small;
using marks::father;
using marks::mother;
using marks::oldSister;
using marks::whose;
using marks::youngSister;

// The cast numbers of three characters. The arrangement strings below write the same numbers out,
// as "cast 2" for Bob, so a changed number has to be changed there too.
constexpr int kMail = 1, kHana = 5, kBob = 2;

// Candy runs off to the right, turns back at "Come here." and stops where she started from, her nose and
// tail inside the picture all the way.
std::string dogFrame(int frame) {
    using art::DogPose;
    // This test must come first: frame 1 would also pass the next one and be drawn running at 36 -
    // 5 = 31. The tests go up by frame number, and each relies on the earlier ones having
    // returned.
    if (frame == 1) return art::dog(DogPose::Standing, 50, true, 0, true); // "a big dog": beside a kitten
    // The way out, frames 2 to 8: five units a frame, from 36 at frame 2 to 36 + 6 * 5 = 66 at
    // frame 8.
    if (frame <= 8) return art::dog(DogPose::Running, 36 + (frame - 2) * 5, false, frame);
    // The way back, frames 9 to 14, with the direction flag turned round: 61 at frame 9, then five
    // less a frame down to 66 - 6 * 5 = 36 at frame 14. The 66 has to equal the place of frame 8,
    // or she would jump at the turn.
    if (frame <= 14) return art::dog(DogPose::Running, 66 - (frame - 8) * 5, true, frame);
    // She stands and then sits at 36, where frame 14 left her, so that stopping doesn't shift her
    // sideways.
    if (frame == 15) return art::dog(DogPose::Standing, 36, true);
    if (frame == 16) return art::dog(DogPose::Sitting, 36, true);
    // Reached by frame 17 alone, as the table asks for no higher one.
    return art::dog(DogPose::Barking, 58, true); // room for the barks and the candy in front of her
}

// Built by a lambda inside a static, so the work is done once and the map is constant afterwards.
// Callers get a reference that stays valid for the rest of the run.
const std::map<std::string, std::string, std::less<>>& pictures() {
    static const std::map<std::string, std::string, std::less<>> all = [] {
        const art::Figure math = marks::boardPicture(kNounWords, "math"),
                          sports = marks::boardPicture(kNounWords, "sports");
        // Keys must be written as canonicalAssetName gives them, without the trailing space that
        // some callers add, or the lookup misses them. A key written twice would silently keep one
        // of its two pictures. In the arrangement strings semicolons separate the parts, and the
        // story helpers don't add one at their ends: swim.jpg puts one after each day leaf itself.
        std::map<std::string, std::string, std::less<>> m{
            // かいわ
            {"\\kaiwa\\bag.jpg", arrangement("👜 50 54 72;✨ 82 22 22;✨ 18 30 16")},
            {"\\kaiwa\\pinkbag.jpg",
             arrangement("ring 50 50 11 #c2408a;box 35 50 30 24 #ff8cc6 6;✨ 76 34 14")},
            {"\\kaiwa\\sisterbag.jpg", story::hanasOldSistersBag()},
            {"\\kaiwa\\greenbag.jpg", arrangement(story::mailsBagParts(50, 50))},
            {"\\kaiwa\\america.jpg", arrangement("🇺🇸 36 38 60;" + story::chicagoParts(74, 66, 46))},
            {"\\kaiwa\\bad.jpg",
             arrangement("line 26 82 68 24 #c08040 12;line 20 90 28 80 #6a3d18 7;⚾ 76 74 24")},
            {"\\kaiwa\\d10.jpg", art::baseballKit(4, 10)},
            {"\\kaiwa\\teacher.jpg", story::hanasFatherTheEnglishTeacher()},
            {"\\kaiwa\\family.jpg",
             scene({father(), mother()}, {oldSister(), small(cast(kHana)), youngSister()})},
            {"\\kaiwa\\sisters.jpg", marks::hanaAndHerSisters()},
            // Whose family Bob asks about: Hana's, her arrow on them.
            {"\\kaiwa\\parents.jpg", scene({father(), whose({cast(kHana)}, art::Owns::Both), mother()})},
            {"\\kaiwa\\oldsister.jpg", scene({oldSister(), whose({cast(kHana)})})},
            // かいわ2
            {"\\kaiwa2\\hana.jpg", art::character(kHana, Mood::Cross)},
            {"\\kaiwa2\\hana2.jpg", art::character(kHana, Mood::Amazed)},
            {"\\kaiwa2\\pig.jpg", arrangement("box 12 76 76 40 #2878e6 18;🐷 50 44 70")},
            {"\\kaiwa2\\ham.jpg", story::youngSistersHamster()},
            {"\\kaiwa2\\ham2.jpg", story::youngSistersHamster(true)},
            {"\\kaiwa2\\cd.jpg", arrangement("💿 36 58 56;🎧 74 36 40;🎵 80 76 20")},
            {"\\kaiwa2\\violin.jpg", arrangement("🎻 50 42 66;🤲 48 80 32;🎵 84 20 18")},
            {"\\kaiwa2\\tennis.jpg", arrangement("🎾 50 50 80")},
            {"\\kaiwa2\\cook.jpg", arrangement("🍳 46 58 68;🥄 84 36 28")},
            {"\\kaiwa2\\cook2.jpg",
             arrangement("👨 18 30 32 moustache;👩 82 30 32;cast 1 50 36 40;🍲 50 76 36;💖 24 66 16;💖 76 66 16")},
            {"\\kaiwa2\\soccer.jpg", arrangement("🥅 50 40 64;⚽ 50 82 24")},
            {"\\kaiwa2\\eat.jpg", arrangement("cast 2 38 50 72 open;🍔 64 64 28;🍔 86 78 18;🍔 86 56 18")},
            {"\\kaiwa2\\sister.jpg",
             arrangement("uniform girl 30 48 60;cast 5 72 80 28;💗 8 12 12;🏅 84 18 22;🏀 88 46 16;"
                         "🎾 62 16 14")},
            // The swimming school's pool with its lanes, and the days she goes there.
            {"\\kaiwa2\\swim.jpg",
             arrangement("sky #e8f4ff;🏫 22 28 40;" + story::dayLeafParts("Tuesday", 62, 22, 26) + ";" +
                         story::dayLeafParts("Friday", 86, 22, 26) +
                         ";box 4 50 92 46 #5ec8f0 4;line 6 65 94 65 #ffffff 1.5;line 6 80 94 80 #ffffff 1.5;"
                         "🏊‍♀️ 50 73 34")},
            {"\\kaiwa2\\daniel.jpg", scene({cast(4), small(emoji("⚾"))})},
            // かいわ3, scene 1
            {"\\kaiwa3\\1.jpg", arrangement("🇦🇺 36 38 50;🦘 70 64 52")},
            {"\\kaiwa3\\2.jpg",
             arrangement("🇦🇺 36 38 60;" + story::cairnsTownParts(74, 66, 46))}, // as Chicago's
            {"\\kaiwa3\\3.jpg", arrangement(story::cairnsParts())},
            {"\\kaiwa3\\4.jpg",
             arrangement("sky #c8ecff;ground #3c96e6 62;🏊 56 68 44;text ２がつ 50 20 24 #e03c3c")},
            {"\\kaiwa3\\5.jpg",
             arrangement("sky #eef6ff;⛄ 30 58 50;❓ 56 40 26;🏊 80 70 30;text ２がつ 50 12 18 #3c64dc")},
            {"\\kaiwa3\\6.jpg",
             arrangement("box -20 -10 70 120 #e6f2ff 0;box 50 -10 70 120 #fff2c8 0;🇯🇵 25 22 26;"
                         "⛄ 25 64 40;🇦🇺 75 22 26;☀️ 75 64 40")},
            // scene 2
            {"\\kaiwa3\\101.jpg", scene({cast(kBob), marks::onDay("Sunday"), small(emoji("❓"))})},
            {"\\kaiwa3\\102.jpg", scene({cast(art::kHiroshi), emoji("🏠")})},
            // Bob, who says it, beside the math he doesn't like; Mail tells him he doesn't like sports.
            {"\\kaiwa3\\103.jpg", scene({cast(kBob, Mood::Puzzled), math, small(emoji("❌"))})},
            {"\\kaiwa3\\104.jpg",
             // He teaches me it: Hiroshi, the sums on the board, an arrow to Bob who learns them.
             arrangement(
                 "box 52 4 44 30 #2f6b3a 2;➕ 62 14 11 #ffffff;➖ 86 14 11 #ffffff;✖️ 62 26 9 #ffffff;"
                 "➗ 86 26 10 #ffffff;cast 6 24 44 44 open;arrow 44 70 62 70 #e03030;"
                 "cast 2 80 68 36 puzzled")},
            {"\\kaiwa3\\105.jpg", scene({marks::you(), cast(kBob), sports, small(emoji("❌"))})},
            {"\\kaiwa3\\106.jpg", scene({cast(art::kHiroshi), emoji("⚽"), small(emoji("❌"))})},
            {"\\kaiwa3\\107.jpg", arrangement("🎮 32 42 48;🍿 74 34 30;🍕 70 72 32")},
            {"\\kaiwa3\\108.jpg",
             arrangement("cast 6 27 62 44;cast 2 73 62 44;⚽ 34 18 20;⚾ 58 18 20;❌ 82 18 22")},
            // scene 3
            {"\\kaiwa3\\201.jpg", arrangement("leaf ？ #e03c3c")},
            {"\\kaiwa3\\202.jpg", arrangement("leaf １０ #e03c3c;text ２がつ 50 26 11 #ffffff")},
            {"\\kaiwa3\\203.jpg", arrangement("🎁 50 52 74")},
            // Mail's cake, big and still without candles, until they put eleven on it.
            {"\\kaiwa3\\204.jpg", arrangement(story::birthdayCakeParts(0, 50, 32))},
            {"\\kaiwa3\\205.jpg",
             arrangement("text １１さい 50 14 22 #e64646;" + story::birthdayCakeParts(11, 50, 60, 0.8))},
            {"\\kaiwa3\\206.jpg", arrangement("⏰ 42 56 60;❓ 80 26 28")},
            {"\\kaiwa3\\207.jpg", art::clockFace(2, 0)},
            {"\\kaiwa3\\208.jpg",
             scene({cast(kMail), small(cast(3)), small(cast(kBob)), small(cast(4))}, // with them
                   {art::walker(), emoji("🏠"), marks::whose({cast(kHana)})})},
            {"\\kaiwa3\\209.jpg", story::birthdayCake(11)},
            {"\\kaiwa3\\210.jpg", arrangement("🎉 30 40 44;💖 68 62 44;✨ 84 24 18")},
            {"\\kaiwa3\\cry.jpg", art::character(kHana, Mood::Crying)},
        };
        // Adds dog1.jpg to dog17.jpg. If the dog's run is made longer, this bound and dogFrame
        // must grow with it, because conversationPicture throws for a frame that isn't in the
        // table. emplace leaves an entry that is already there as it was.
        for (int k = 1; k <= 17; ++k)
            m.emplace("\\kaiwa2\\dog" + std::to_string(k) + ".jpg", dogFrame(k));
        return m;
    }();
    return all;
}

} // namespace

// Returns a copy of the art key, so the caller holds nothing of the table.
std::string conversationPicture(std::string_view file) {
    // The player asks for dog frames with a space after ".jpg"; the canonical form lets such a
    // name find its key.
    auto it = pictures().find(canonicalAssetName(file));
    // The message gives the name as the caller wrote it, which is the one to search for in the
    // script.
    if (it == pictures().end()) throw std::logic_error("no conversation picture " + std::string(file));
    return it->second;
}

} // namespace zarnavel
