// The five characters of the lessons, numbered 1 to 5 (Mail, Bob, Lisa, Daniel, Hana): their pictures in
// \aisatsu\ (mouth closed, open, puzzled) and the voice each speaks in, the same in every lesson.
#pragma once

#include "art/keys.h"
#include "assets/catalogue.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr int kCastSize = 5;
/// Every cast picture is drawn at this size; the faces on the screens scale it to their rectangles.
inline constexpr int kCastPictureSize = 209;

struct CastMember {
    std::string_view name;
    assets::Speaker speaker;
};

/// Character n, 1 to 5.
const CastMember& castMember(int n);
/// "\aisatsu\2.jpg" (closed), "\aisatsu\2o.jpg" (open), "\aisatsu\2q.jpg" (puzzled).
std::string castPicture(int n, art::Mood mood);
/// What that picture draws; also the design picture of a face that starts with it.
std::string castArt(int n, art::Mood mood);
/// Catalogues every character's pictures in these moods; a lesson that needs another mood adds it here.
void addCastPictures(assets::Catalogue& catalogue, std::initializer_list<art::Mood> moods);

} // namespace zarnavel
