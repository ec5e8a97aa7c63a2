// The 27 short replies of the phrase course ("Yes.", "Thank you.", ...): their texts, beats and meanings, the
// nine column colours of their buttons and their recordings. The short-replies quiz and the shop share them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr int kShortReplyCount = 27;

struct ShortReply {
    std::string_view english; ///< as the board shows it
    int beats;                ///< how often the mouth opens
    std::string_view japanese;
    int labelLeft, labelWidth;

    /// What its recording says: its caption, spaced as a voice says it.
    std::string said() const;
};

/// Reply n, 1 to 27.
const ShortReply& shortReply(int n);
/// The colour column (1 to 9) of reply n: the replies stand in three rows of nine.
int replyColumn(int n);
/// The colour face of a column, "\hako\aka.jpg" and so on.
std::string replyColourFace(int column);
/// The drawing of that face: a plain round button in the column's colour.
std::string replyColourFaceKey(int column);
/// "\kotaeru\n.wav".
std::string shortReplyRecording(int n);

} // namespace zarnavel
