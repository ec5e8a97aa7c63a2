// The question each question scene asks: its caption, its meaning and its recording, which says the caption.
#pragma once

#include <string_view>

namespace zarnavel {

struct SceneQuestion {
    std::string_view english;
    std::string_view japanese;
    std::string_view sound;
};

inline constexpr SceneQuestion kWhatIsThisQuestion{"What's this?", "これは、なんですか。",
                                                   "\\korenani\\korenani.wav"};
inline constexpr SceneQuestion kWhatColourQuestion{"What color is this?", "これは、なにいろですか。",
                                                   "\\korenani\\naniiro.wav"};
inline constexpr SceneQuestion kWhatTimeQuestion{"What time is it?", "なんじですか。", "\\jikan\\what.wav"};

} // namespace zarnavel
