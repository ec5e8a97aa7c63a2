// Key builders: the short text descriptions from which `render` draws a picture.
// A key is deterministic, so it doubles as the cache and stamp identity of a picture.
#pragma once

#include "art/bitmap.h"

#include <string>
#include <string_view>

namespace art {

enum class Mood { Closed, Open, Puzzled, Amazed, Cross, Crying };
/// Where a letter stands: alone, or on the four lines of handwriting paper, which show how tall a small
/// letter is (a lone o looks like O).
enum class Paper { Plain, Lined };
enum class Mouth { Open, Closed, Crossed };

/// Lettering in `fill` with a darker outline (or `outline`) and a grey drop shadow, on white.
std::string face(std::string_view text, Rgb fill);
std::string face(std::string_view text, Rgb fill, Rgb outline);
/// A rounded button in `colour` with white lettering (Start, Stop, page buttons, plates).
std::string button(std::string_view text, Rgb colour);
/// The same picture as `key`, pressed in.
std::string pressed(std::string_view key);
/// The same picture as `key`, dimmed: faded towards the white it stands on, its shape kept, for a button
/// that does nothing for now.
std::string dimmed(std::string_view key);

std::string closeFace();    ///< a white cross on a yellow rounded square
std::string startFace();    ///< blue スタート
std::string stopFace();     ///< red ストップ
std::string resetFace();    ///< green リセット
std::string previousFace(); ///< orange ◁ もどる, the page and letter back button
std::string nextFace();     ///< blue つぎ ▷, the page and letter forward button

/// A plain glossy round button in `colour`, nothing written on it.
std::string roundButton(Rgb colour);
std::string tab(Rgb colour);                  ///< a coloured index tab
std::string marker(Rgb colour);               ///< a small round badge with a star
std::string decoration(Rgb colour);           ///< a balloon with a ribbon
std::string menuFrame(Rgb border, Rgb outer); ///< a rounded border with a thin outer line
std::string menuFrame(Rgb border);            ///< outer line a lighter tint of the border
std::string logo(int part = 1);               ///< 1 the name, 2 the tagline
/// A white rounded panel filling the picture, bordered with diagonal rainbow stripes.
std::string rainbowFrame();
std::string manualCover(); ///< the name logo above マニュアル in large letters
/// A wide banner: the emoji at the left, the text in rainbow letters beside it ("バイバイ").
std::string greeting(std::string_view emoji, std::string_view text);
std::string namePlate(std::string_view text = "Zarnavel");
std::string handCursor();
/// The five characters, 1 to 5: Mail, Bob, Lisa, Daniel, Hana; and kHiroshi, a boy of the conversations.
std::string character(int n, Mood mood);
inline constexpr int kHiroshi = 6;
/// The mood as a key field ("closed", "open", ...), and back; an unknown name reads as Closed.
std::string_view moodName(Mood mood);
Mood moodNamed(std::string_view name);

/// A colour-emoji picture of a thing filling the picture; with a word, the word under it, and optionally
/// its Japanese. The course's pictures of things carry no word: the labels beside them show it.
std::string thing(std::string_view emoji, std::string_view word = {}, std::string_view gloss = {});
std::string letter(std::string_view text, Rgb colour, Paper paper = Paper::Plain);
std::string numeral(int n, Rgb colour);
std::string clockFace(int hour, int minute);
/// A sentence's main thing above the sentence.
std::string sentence(std::string_view emoji, std::string_view text);
std::string mouth(Mouth kind);
std::string star(bool on);
/// The feedback box: 1 closed, 2 and 3 opening, 4 open with a blue ×, 5 open with a red ○.
std::string feedbackBox(int frame);
/// A brown book with じしょ on its cover, closed, or open at a page of English and one of Japanese.
std::string dictionary(bool open);

struct CaptionStyle {
    Rgb fore{0, 0, 0};
    Rgb back{255, 255, 255};
    double points = 0; ///< 0: as large as fits
    bool bold = false;
    bool centred = true;
};
/// Lettered text of any length, shrunk to fit. Text without a '\n' is wrapped; text that gives its own lines
/// keeps them.
std::string caption(std::string_view text, const CaptionStyle& style = {});

} // namespace art
