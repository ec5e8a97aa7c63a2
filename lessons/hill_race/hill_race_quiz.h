// HillRaceQuiz: an English prompt is shown and heard, the child clicks the one of five Japanese choices that
// means it, and a small figure climbs a step of the hill for a right answer or slips one for a wrong one.
// From step 2, step 12 wins ("Good!") and step 0 loses ("Bad!"); two seconds after any other answer the next
// question follows by itself.
#pragma once

#include "common/screen.h"
#include "lessons/listening_quiz/voice_toggle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

/// One item of a race: the Japanese text its slot shows and the English prompt asking for it.
struct RaceItem {
    std::string_view choice;
    std::string_view prompt;
};

/// Where one slot stands: its picture, its text label and the text's alignment.
struct SlotPlace {
    Rect picture;
    Rect text;
    Align align = Align::Left;
};

/// The places a race screen may change; the hill, the figures, "GOAL", the banners and the back button are
/// the same on every race.
struct RaceLayout {
    std::array<SlotPlace, 5> slots; ///< slot k at k - 1
    double textPoints = 21.75;
    Rect prompt{80, 256, 889, 57}; ///< Label6
    double promptPoints = 36;
    Rect voice{64, 160, 73, 73}; ///< Image7
    Rect start{16, 16, 137, 57}; ///< Image8
    Rect reset{16, 88, 129, 57}; ///< Image9
};

/// The zig-zag of five slots down the screen, texts beside their pictures (the sentence and wh races).
RaceLayout zigZagLayout();

struct HillRaceConfig {
    std::string id;     ///< the form name
    std::string parent; ///< the course menu that the BackButton shows
    std::string folder; ///< item k's recording and its picture: the folder, a number, ".wav" or ".jpg"
    std::vector<RaceItem> items; ///< item k at k - 1
    /// Items 28 to 54 are questions ("？" marker), 55 to 81 negatives ("×" marker) of the sentences 1 to 27,
    /// and a picture is named by its sentence's number.
    bool sentenceTypeMarkers = false;
    RaceLayout layout;
};

/// Image6 back, Image7 the VoiceToggle, Image8 Start, Image9 Reset, Image10 the hill, Image11 to Image23 the
/// figure of steps 0 to 12; Image1 to Image5 the slot pictures, label1 and Label2 to Label5 their texts;
/// Label6 the prompt; Label7 to Label11 the "？" and Label12 to Label16 the "×" markers; Label17 "GOAL",
/// Label18 "Good!", Label19 "Bad!"; Timer1 the pause before the next question, Timer2 and Timer3 the lose
/// and win finales.
class HillRaceQuiz : public Screen {
  public:
    explicit HillRaceQuiz(HillRaceConfig config);

    ScreenDesign design() const override;
    void load() override;

    const HillRaceConfig& config() const { return config_; }
    int itemCount() const { return static_cast<int>(config_.items.size()); }
    const RaceItem& item(int k) const { return config_.items.at(static_cast<size_t>(k - 1)); }
    /// The number that names item k's picture: its sentence's with the markers, else its own.
    int pictureNumber(int k) const;

    static constexpr int kSlots = 5;
    static constexpr int kStartStep = 2;
    static constexpr int kGoalStep = 12;
    /// The slot's picture and text controls, slot 1 to 5.
    static std::string slotPicture(int slot);
    static std::string slotText(int slot);
    /// The figure that shows step 0 to 12.
    static std::string figure(int step);

  private:
    void start();
    void reset();
    /// What Start and Reset both do first: the finales' counters zeroed, the moved figures back at their
    /// places, the banners hidden and every timer stopped.
    void clearRace();
    void hideFigures();
    void hideMarkers();
    void nextQuestion();
    void drawItems();
    int slotItem(int slot) const;
    void judge(int slot);
    void showStep();
    void loseTick();
    void winTick();

    HillRaceConfig config_;
    VoiceToggle voice_;

    // The race's variables, as 32-bit whole numbers; they live for the whole run.
    int acceptingAnswers = 0;
    int voiceOn = 0;
    int hillStep = 0;
    int answerItem = 0;
    int rightSlot = 0;
    std::array<int, 4> wrongItems{};
    int finaleOffset = 0; ///< lose: how far the fallen figure has sunk; win: the height of the hop
    int finaleTicks = 0;  ///< win: 5 a tick
};

} // namespace zarnavel
