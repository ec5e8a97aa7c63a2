/*
 * Turns a character number and a mood into a name and voice, a file name and a drawing.
 * addCastPictures() pairs castPicture() with castArt() for the same number and mood, so a file and
 * its drawing cannot drift apart.
 */
#include "lessons/picture/character_cast.h"

#include <array>

namespace zarnavel {
namespace {

constexpr std::array<CastMember, kCastSize> kCast{{
    {"Mail", assets::Speaker::Mail},
    {"Bob", assets::Speaker::Bob},
    {"Lisa", assets::Speaker::Lisa},
    {"Daniel", assets::Speaker::Daniel},
    {"Hana", assets::Speaker::Hana},
}};

// The suffix keeps the moods' files apart, so no two moods may share one; closed has none.
std::string_view moodSuffix(art::Mood mood) {
    switch (mood) {
    case art::Mood::Open:
        return "o";
    case art::Mood::Puzzled:
        return "q";
    // Moods no \aisatsu\ file has yet: names of their own, should a lesson add them.
    case art::Mood::Amazed:
        return "a";
    case art::Mood::Cross:
        return "x";
    case art::Mood::Crying:
        return "t";
    case art::Mood::Closed:
        break;
    }
    return "";
}

} // namespace

const CastMember& castMember(int n) {
    // A number outside 1 to 5 throws std::out_of_range; 0 wraps to a huge index and is caught too.
    return kCast.at(static_cast<size_t>(n - 1));
}

std::string castPicture(int n, art::Mood mood) {
    return "\\aisatsu\\" + std::to_string(n) + std::string(moodSuffix(mood)) + ".jpg";
}

std::string castArt(int n, art::Mood mood) {
    return art::character(n, mood);
}

void addCastPictures(assets::Catalogue& catalogue, std::initializer_list<art::Mood> moods) {
    for (int n = 1; n <= kCastSize; ++n)
        for (art::Mood mood : moods)
            catalogue.picture(castPicture(n, mood), castArt(n, mood), kCastPictureSize, kCastPictureSize);
}

} // namespace zarnavel
