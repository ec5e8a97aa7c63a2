// SentenceBuilder: ten questions a game. Each shows a Japanese prompt and a picture; the child clicks word
// labels in order into a row of slots, and the sentence is judged once, at a punctuation label or when the
// last slot is filled. A right one earns a star, the model sentence and 10 points; after the tenth question
// the score shows large. The word speller runs the same game on letters.
#pragma once

#include "lessons/sentence_building/progress_row.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

// The word labels' backgrounds, by group.
inline constexpr Color kLightYellow = 0x00C0FFFF;
inline constexpr Color kLightCyan = 0x00FFFFC0;
inline constexpr Color kLightPink = 0x00FFC0FF;
inline constexpr Color kLightOrange = 0x00C0E0FF;
inline constexpr Color kLightBlue = 0x00FFC0C0;
inline constexpr Color kLightGreen = 0x00C0FFC0;
inline constexpr Color kSalmon = 0x008080FF;

/// A word label: its index, its control and place, and its texts.
struct BuilderWord {
    int index;
    std::string_view label;
    int left, top, width;
    Color back;
    std::string_view text;         ///< wordText: its text in slots 2 on, and its caption
    std::string_view capital;      ///< capitalText: its text in slot 1 (a screen without that table: empty)
    bool sound;                    ///< whether placing it speaks it
    std::string_view caption = {}; ///< the caption, where it is not `text` (the speller's end key)
};

enum class PromptMark { None, Question, Negative };

/// More slots than any screen has.
inline constexpr int kMaxSlots = 9;

/// An item: its prompt, its target as word indexes (zeros after its end), the mark over its picture, and
/// the model sentence's file on the screens that look it up.
struct BuilderItem {
    std::string_view prompt;
    std::array<int, kMaxSlots> target;
    PromptMark mark = PromptMark::None;
    std::string_view model = {};
};

/// A first-slot text that is not the word's: the speller's "J" of Japan.
struct FirstSlotText {
    int item, word;
    std::string_view text;
};

struct BuilderSlot {
    std::string name;
    Rect rect;
};

/// Where a screen puts the mechanic's controls.
struct BuilderLayout {
    Rect picture; ///< Image2
    Rect prompt;  ///< Label1
    Rect score;   ///< Label66
    Rect eraser;  ///< Image15
    std::vector<BuilderSlot> slots;
    double slotPoints = 27.75;
    int wordHeight = 49;
    double wordPoints = 36;
};

struct BuilderConfig {
    std::string id;                     ///< the form name
    std::string parent;                 ///< the course menu that the BackButton shows
    std::string folder;                 ///< prompt pictures: this folder, the item and ".jpg"
    std::string soundFolder;            ///< word sounds: this folder, the word's index and ".wav"
    std::span<const BuilderWord> words; ///< in index order, from 1
    std::span<const BuilderItem> items; ///< item k is items[k - 1]
    std::vector<int> punctuation;       ///< the indexes that judge at once
    int wrongPause = 4000;
    /// The model sentence's file; without a rule, the item's own `model`.
    std::function<std::string(int item)> modelSentence;
    bool marks = false;   ///< Label64 "?" and Label65 "×" over the picture
    bool capitals = true; ///< slot 1 shows capitalText; without it, wordText
    std::vector<FirstSlotText> firstSlotTexts;
    BuilderLayout layout;
};

/// Controls: Image1 back, Image2 the picture, Image13 Start, Image14 Reset, Image15 the eraser, Label1 the
/// prompt, Label66 the score, Label64/Label65 the marks, the slots and word labels the screen names,
/// Image3 to Image12 and Label54 to Label63 the ProgressRow; Timer1 the reward, Timer2 the wrong-answer
/// pause, Timer3 the final score.
class SentenceBuilder : public Screen {
  public:
    explicit SentenceBuilder(BuilderConfig config);

    ScreenDesign design() const override;
    void load() override;

    const BuilderConfig& config() const { return config_; }
    int slotCount() const { return static_cast<int>(config_.layout.slots.size()); }
    int itemCount() const { return static_cast<int>(config_.items.size()); }
    const BuilderItem& item(int k) const { return config_.items[static_cast<size_t>(k - 1)]; }
    const BuilderWord& word(int w) const { return config_.words[static_cast<size_t>(w - 1)]; }
    /// What the reward plays after item k was built right.
    std::string modelSentence(int k) const;
    /// The word label of a word index.
    std::string_view wordLabel(int w) const { return word(w).label; }

    static constexpr int kQuestions = 10;

    // The screen's variables, read by tests; they live for the whole run.
    int questionNumber = 0;
    int buildItem = 0;
    std::array<int, kMaxSlots + 1> targetWords{}; ///< element 0 unused
    std::array<int, kMaxSlots + 1> builtWords{};  ///< element 0 unused
    int wordCount = 0;
    int score = 0;
    int acceptingAnswers = 0;
    int rewardTick = 0;

  private:
    void start();
    void reset();
    /// What Start and Reset both clear: the timers, the game's counts, the score, the slots and the row.
    void clearGame();
    void nextBuildQuestion();
    void placeWord();
    void judgeSentence();
    void wordClicked(int w);
    void erase();
    void rewardStep(int tick);
    void afterQuestion();
    void showFinalScore();
    void clearSlots();
    void stopTimers();
    void hideMarks();
    bool isPunctuation(int w) const;
    std::string firstSlotText(int w) const;

    BuilderConfig config_;
    ProgressRow row_;
};

} // namespace zarnavel
