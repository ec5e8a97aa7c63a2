// The content of the yes/no drills as rows: the short-answer labels, the items and the Japanese answers.
// Each drill's rows are in its own header (betry_rows.h, ysippan_rows.h).
#pragma once

#include <array>
#include <string_view>

namespace zarnavel {

/// A short-answer label: its code (the Yes answers first), its control, its caption and its recording.
struct DrillAnswer {
    int code = 0;
    std::string_view label;   ///< "Label3"
    std::string_view caption; ///< also the English line when chosen, "Yes,I am."
    std::string_view sound;   ///< "\\be-2\\84.wav"
};

/// An item: a picture question, and for a No item what is true instead.
struct DrillItem {
    std::string_view question;         ///< Label1
    std::string_view roleHint;         ///< Label4, whom to answer as; empty for most items
    int rightAnswer = 0;               ///< the code of the right short answer
    std::string_view japaneseQuestion; ///< Label2 while the dictionary is open
    std::string_view trueStatement;    ///< Label1 after a right No answer; empty on Yes items
    std::string_view japaneseStatement;
};

/// Item n (1 to 28) at n - 1.
using DrillItems = std::array<DrillItem, 28>;

/// The Japanese answer after a Yes and after a No to the listed items; an empty list stands for every item.
/// The list ends at its first 0.
struct JapaneseAnswers {
    std::array<int, 9> items;
    std::string_view yes, no;

    constexpr bool has(int item) const {
        if (items[0] == 0) return true;
        for (int n : items)
            if (n == item) return true;
        return false;
    }
};

} // namespace zarnavel
