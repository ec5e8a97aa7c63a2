// The self-introductions of the five cast members: their sentences, Japanese lines, timers and the files of
// \syoukai\, named by the member's letter and a number ("\syoukai\m1.jpg", "\syoukai\b4.wav").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kNiceToMeetYou = "Nice to meet you.";

/// What a member's fourth sentence adds to the large picture.
enum class IntroductionExtra { None, Piano, Foods };

struct Introduction {
    std::string_view name; ///< the name card, without a full stop
    char letter;           ///< of its files in \syoukai\ ("m" for Mail)
    /// Its timers: the sentences 2, 3 and 4, the end and the name card.
    int sentence2Timer, sentence3Timer, sentence4Timer, endTimer, nameTimer;
    int endMs;
    std::string_view from;                    ///< sentence 3, in Label4
    std::string_view fromEnd;                 ///< its second line in Label5, or empty
    std::string_view likes;                   ///< sentence 4, in Label5
    std::string_view likesEnd;                ///< its end in Label9, or empty
    std::array<std::string_view, 4> japanese; ///< the Japanese lines of sentences 1 to 4
    std::array<std::string_view, 4> said;     ///< what recordings 1 to 4 say
    IntroductionExtra extra;
};

inline constexpr int kIntroductions = 5;

/// Cast member n's introduction, n from 1 to 5 (the portraits Image1 to Image5, left to right).
const Introduction& introduction(int n);
/// "My name is Mail."
std::string nameSentence(const Introduction& intro);
/// "\syoukai\m1.jpg" (k from 1 to 3) and "\syoukai\m1.wav" (k from 1 to 4).
std::string introductionPicture(int n, int k);
std::string introductionRecording(int n, int k);
/// The drawing of picture k: 1 the member, 2 with where it comes from, 3 with what it likes.
std::string introductionArt(int n, int k);

} // namespace zarnavel
