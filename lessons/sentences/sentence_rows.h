// The content of the sentence transformers as rows: the four texts of each form of a sentence, the short
// answers and the texts that several sentences share. Each lesson's rows are in its own header (be1_rows.h,
// be2_rows.h, ippan1_rows.h, ippan2_rows.h), for every screen that shows or quotes them.
#pragma once

#include <array>
#include <string_view>

namespace zarnavel {

/// One form of a sentence: what the transformer shows in Label1 to Label4. Every space is part of a text.
struct SentenceForm {
    std::string_view english;     ///< Label1
    std::string_view gloss;       ///< Label2: each Japanese word under the English word it renders
    std::string_view translation; ///< Label3
    std::string_view note;        ///< Label4; empty clears it
};

/// One form of each of the 27 sentences: sentence k is at k - 1.
using SentenceForms = std::array<SentenceForm, 27>;

/// One side of a short answer: its recording and what it shows.
struct ShortAnswer {
    std::string_view sound;   ///< the recording, "\\be-2\\82.wav"
    std::string_view english; ///< Label1, "Yes,you are."
    std::string_view gloss;   ///< Label2
    std::string_view note;    ///< Label4; empty on a lesson whose answer notes go by sentence
};

/// The yes and the no answer of one answer subject.
struct AnswerSubject {
    ShortAnswer yes, no;
};

/// A text after yes and one after no.
struct YesNoTexts {
    std::string_view yes, no;
};

/// Texts that the listed sentences share; the list ends at its first 0.
struct SharedTexts {
    std::array<int, 8> sentences;
    YesNoTexts texts;

    constexpr bool has(int k) const {
        for (int s : sentences)
            if (s == k) return true;
        return false;
    }
};

} // namespace zarnavel
