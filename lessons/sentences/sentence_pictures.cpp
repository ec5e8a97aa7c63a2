/*
 * Holds the picture descriptions of the sentence folders and finds one by folder and item number,
 * or by the name of a sentence recording. Each folder has a function that returns its scenes as
 * strings, composed from the shared marks. The first lookup builds all the lists and keeps them,
 * and later lookups return references into them. A scene's place in its list is its item number,
 * so the lists must keep the order of the rows they illustrate.
 */
#include "lessons/sentences/sentence_pictures.h"

#include "lessons/charts/tile_board.h"
#include "lessons/picture/thing_words.h"
#include "lessons/sentences/drill_pictures.h"
#include "lessons/sentences/picture_marks.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/wh_pictures.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace zarnavel {
namespace {

using namespace marks;
using Pictures = std::vector<std::string>;

// clang-format off
Pictures beVerbs1() {
    // An owner's arrow must point at the thing owned. mine() and yours() point left by default and
    // so follow their figure; with Right they go before it, as in item 5, which leaves the place
    // beside the teacher free for the "I" balloon.
    return {
        scene({cast(Hana, Talking), me()}),
        scene({cast(Bob, Talking), me()}),
        scene({student(), me()}),
        scene({emoji("🧑‍🍳"), me()}),
        scene({yours(Right), emoji("🧑‍🏫"), me()}),
        scene({whose({cast(Hana)}, Right), mother(), me()}),
        scene({you(), cast(Daniel)}),
        scene({you(), cast(Lisa)}),
        scene({you(), emoji("👮")}),
        scene({you(), emoji("🧑‍🎤"), small(emoji("🎤"))}),
        scene({you(), shakingHands("🧒"), mine()}),
        scene({you(), youngSister(), mine()}),
        scene({you(), shakingHands("🧒"), whose({cast(Bob)})}),
        scene({cast(Bob)}),
        scene({boyStudent()}),
        scene({shakingHands("👦"), mine()}),
        scene({cast(Mail)}),
        scene({mother(), mine()}),
        scene({boardPicture(kAnimalWords, "old sister")}),
        scene({coloured(emoji("🐱"), White), small(emoji("⚪"))}),
        scene({emoji("🍎"), small(emoji("🔴"))}),
        scene({cast(Hana), small(emoji("👧"))}),
        scene({cast(Daniel), small(emoji("⚾")), small(emoji("🧢"))}),
        scene({cast(Lisa), small(emoji("🇦🇺")), small(emoji("🦘"))}),
        scene({mine(Right), emoji("👴"), small(emoji("❤️"))}), // kind as the word board draws it
        scene({emoji("🏫"), oldBrother(), mine()}),
        scene({cast(Hana, Talking), me(), small(emoji("📛"))}),
    };
}

Pictures beVerbs2() {
    // Items 1 to 7 set the thing plainly beside the pointing finger and items 8 to 14 pass it
    // through far, so distance alone tells "this" from "that". A second list in scene is a second
    // line, used where a chain of owners would crowd the first.
    return {
        scene({you(), emoji("🖊️")}),
        scene({you(), emoji("⚽")}),
        scene({you(), emoji("🐇")}),
        scene({you(), emoji("🍎")}),
        scene({you(), emoji("🐕"), mine()}),
        scene({you(), emoji("🐈"), yours()}),
        scene({you(), emoji("👜"), whose({cast(Hana)})}),
        scene({you(), far(emoji("🗒️"))}),
        scene({you(), far(emoji("🍊"))}),
        scene({you(), far(emoji("🍦")), mine()}),
        scene({you(), far(emoji("🐦")), yours()}),
        scene({you(), far(emoji("💻"))}, {whose({mother()}), mine()}),
        scene({you(), far(emoji("🚗"))}, {whose({father()}), mine()}),
        // The line below the bag holds its owners: the bag stands off small and high along the finger's line.
        scene({you(), sightLine(), far(small(emoji("🎒")))}, {whose({oldSister()}), small(yours())}),
        scene({emoji("📕")}),
        scene({emoji("☂️")}),
        scene({boardPicture(kThingWords, "doll"), mine()}),
        scene({emoji("🏫"), ours()}),
        scene({clock(9, 30)}),
        scene({emoji("🟥")}),
        scene({big()}),
        scene({emoji("✏️", 2)}),
        scene({emoji("🍬", 5)}),
        scene({emoji("🐇", 9)}),
        scene({father(), mine(Both), mother()}),
        scene({student(), me()}, {you(), student()}),
        scene({cast(Bob), small(emoji("🤝")), cast(Daniel)}),
    };
}

Pictures generalVerbs1() {
    // Items 14 and 27 share this figure. boardPicture throws std::invalid_argument if the board
    // has no such word, so renaming a board word can break the building of all the lists.
    const art::Figure math = boardPicture(kNounWords, "math");
    // Item 5 shows the park with a waving hand for "comes to" and item 12 the park alone for "goes
    // to"; dropping the hand would make the two read alike.
    return {
        scene({emoji("🧒"), me(), small(emoji("⚾")), afterSchool()}),
        scene({emoji("🧒"), me(), small(emoji("🍳")), liking()}),
        scene({emoji("🧒"), me(), having(), emoji("🎹")}),
        scene({walker(), me(), emoji("🏫"), onDay("Saturday")}),
        scene({walker(), me(), welcomingAt(kPark)}),
        scene({emoji("🧒"), me(), small(emoji("📖")), small(emoji("🇬🇧")), everyDay()}),
        scene({emoji("🗣️"), me(), small(emoji("🇯🇵"))}),
        scene({emoji("🧒"), me(), emoji("🍔")}),
        scene({you(), emoji("🎾"), afterSchool()}),
        scene({you(), emoji("🚶"), liking(), onDay("Friday")}),
        scene({you(), having(), emoji("⚽", 6)}),
        scene({you(), walker(), park()}),
        scene({you(), walker(), welcomingAt("🏫 42 44 76")}),
        scene({you(), studying(), math, everyDay()}),
        scene({you(), emoji("🗣️"), small(emoji("🇬🇧"))}),
        scene({you(), emoji("🍞"), emoji("🍚"), everyDay()}),
        scene({emoji("👫"), me(), small(emoji("⚾"))}),
        scene({emoji("👫"), me(), small(emoji("⚽")), liking()}),
        scene({emoji("👫"), me(), walker()}, {emoji("🏠"), whose({cast(Hana)})}),
        scene({emoji("👫"), me(), small(emoji("📖")), small(emoji("🇬🇧"))}),
        scene({emoji("👫"), me(), small(emoji("🗣️")), small(emoji("🇬🇧"))}),
        scene({emoji("🧒", 2), emoji("🎹"), afterSchool()}),
        scene({emoji("👭"), cats(), liking()}),
        scene({juniorHighPupils()}, {walker(), emoji("🏫")}),
        // The two who come walk on the first line, as "we go" does; the house they come to is as large below.
        scene({small(cast(Bob)), small(cast(Daniel)), walker()}, {welcomingAt("🏠 42 44 76"), mine()}),
        scene({father(), mine(Both), mother()}, {liking(), emoji("📺")}),
        scene({student(), student()}, {studying(), math}),
    };
}

Pictures generalVerbs2() {
    // These follow ippan2::kStatements row by row, and the question and the negative reuse them.
    // Number is drawn: three hamburgers for "some" in item 9, one apple for "an apple" in item 14.
    // Item 24 needs the open hands, because a ball beside a figure alone means playing, as in item
    // 11.
    return {
        scene({cast(Hana), emoji("🎹"), afterSchool()}),
        scene({cast(Hana), emoji("🎹"), liking()}),
        hanaAndHerSisters(),
        scene({cast(Hana), emoji("📖"), small(emoji("🇬🇧")), everyDay()}),
        scene({cast(Daniel), emoji("⚾")}),
        scene({cast(Daniel), emoji("⚾"), liking()}),
        scene({cast(Daniel, Talking), small(emoji("🗣️")), small(emoji("🇬🇧"))}),
        scene({cast(Mail), emoji("🍳"), liking()}),
        scene({cast(Mail), small(emoji("🍳")), emoji("🍔", 3)}),
        scene({cast(Mail), emoji("🎬"), small(emoji("🍿"))}),
        scene({cast(Bob), emoji("⚽")}),
        scene({cast(Bob), foods(), liking()}),
        scene({cast(Bob), emoji("🍬"), emoji("🍬"), liking()}),
        scene({cast(Bob, Talking), emoji("🍎")}),
        scene({cast(Bob), walker(), foodShop()}),
        scene({cast(Lisa), emoji("🎵"), liking()}),
        scene({cast(Lisa), emoji("🎧"), cds(), everyDay()}),
        scene({cast(Lisa), emoji("🎻")}),
        scene({cast(Lisa), walker(), emoji("🏫")}),
        scene({emoji("👩‍🍳"), mine(), emoji("🍱")}),
        scene({fatherDriving(), yours()}),
        scene({oldSister(), whose({cast(Hana)})}, {walker(), emoji("🏊")}),
        scene({emoji("👧"), emoji("🏊‍♀️")}),
        scene({student(), having(), emoji("⚽")}),
        scene({emoji("👦"), emoji("⚾"), cast(Daniel)}),
        scene({emoji("🧑‍🏫"), ours()}, {small(emoji("🗣️")), small(emoji("🇬🇧")), small(emoji("🏫"))}),
        scene({emoji("👦"), emoji("🎸")}),
    };
}
// clang-format on

struct FolderPictures {
    std::string_view folder;
    // A function and not the list itself, so that the table can be constexpr although the lists
    // allocate memory.
    Pictures (*pictures)();
};

// Position matters here: sentencePicture stores the list of entry i at index i of its cache.
constexpr FolderPictures kFolders[] = {
    {"\\be-1\\", beVerbs1},
    {"\\be-2\\", beVerbs2},
    {"\\ippan-1\\", generalVerbs1},
    {"\\ippan-2\\", generalVerbs2},
    {"\\wh-1\\", whPictures1},
    {"\\wh-2\\", whPictures2},
    {"\\betry\\", beVerbDrillPictures},
    {"\\ysippan\\", generalVerbDrillPictures},
};

} // namespace

// k counts from 1. A k of 0 turns into a huge index in the cast, so at() throws std::out_of_range
// for it just as it does for a k past the end of the list. The returned reference stays valid
// until the program's static objects are destroyed.
const std::string& sentencePicture(std::string_view folder, int k) {
    // Built once, on the first call, and safely if several threads make that call together. If one
    // of the functions throws, nothing is kept and the next call tries again.
    static const std::array<Pictures, std::size(kFolders)> pictures = [] {
        std::array<Pictures, std::size(kFolders)> all;
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = kFolders[i].pictures();
        return all;
    }();
    for (size_t i = 0; i < std::size(kFolders); ++i)
        if (kFolders[i].folder == folder) return pictures[i].at(static_cast<size_t>(k - 1));
    throw std::invalid_argument("no sentence folder " + std::string(folder));
}

// Finds the picture that belongs to a statement, question or negative recording by rebuilding each
// possible file name and comparing it whole, so the name must match exactly. The three blocks of
// 27 fold onto the same pictures: for 59.wav, (59 - 1) % 27 + 1 = 5, the picture of sentence 5.
// Short answers, numbered from 82, belong to no single sentence and end in the exception, as do
// recordings from the wh and drill folders, which sentenceFolders doesn't list.
const std::string& sentencePictureOf(std::string_view recording) {
    for (const SentenceFolder& f : sentenceFolders())
        for (int n = 1; n <= 81; ++n)
            if (numberedFile(f.folder, n, ".wav") == recording)
                return sentencePicture(f.folder, (n - 1) % 27 + 1);
    throw std::invalid_argument("no sentence recording " + std::string(recording));
}

} // namespace zarnavel
