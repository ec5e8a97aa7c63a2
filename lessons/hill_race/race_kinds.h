// The three kinds of hill race: sentences in three forms with their markers, wh-questions, and single words
// in two rows of choices.
#pragma once

#include "lessons/hill_race/hill_race_quiz.h"

#include <span>

namespace zarnavel {

/// A race screen's names: its form, its course menu and its folder.
struct RaceScreen {
    std::string_view id;
    std::string_view parent;
    std::string_view folder;
};

/// One sentence as a statement, a question and a negative.
using SentenceRaceRow = std::array<RaceItem, 3>;
/// Sentence k at k - 1; its statement is item k, its question item k + 27 and its negative item k + 54.
using SentenceRaceRows = std::array<SentenceRaceRow, 27>;

/// 81 items from 27 sentences, each with its sentence's picture and a marker for a question or a negative.
class SentenceRaceQuiz : public HillRaceQuiz {
  public:
    SentenceRaceQuiz(RaceScreen screen, const SentenceRaceRows& rows, RaceLayout layout = zigZagLayout());
};

/// One wh-question an item, in the zig-zag, without markers.
class WhRaceQuiz : public HillRaceQuiz {
  public:
    WhRaceQuiz(RaceScreen screen, std::span<const RaceItem> items, RaceLayout layout = zigZagLayout());
};

/// The words' layout: slots 1 and 2 in an upper row, 5, 3 and 4 in a lower one, each text under its picture;
/// the word larger and the buttons lower.
RaceLayout twoRowLayout();

/// One word an item, in two rows, without markers.
class WordRaceQuiz : public HillRaceQuiz {
  public:
    WordRaceQuiz(RaceScreen screen, std::span<const RaceItem> items, RaceLayout layout = twoRowLayout());
};

} // namespace zarnavel
