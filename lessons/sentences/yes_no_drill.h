// YesNoAnswerDrill: a random picture question is heard and read, the child clicks a short answer, and two
// seconds later it is judged: a blinking mark, the tally, and after a right No answer the true statement.
// Twenty right ("Good!") or twenty wrong ("Bad!") ends the game.
#pragma once

#include "common/screen.h"
#include "lessons/sentences/dictionary_toggle.h"
#include "lessons/sentences/drill_rows.h"

#include <span>
#include <string_view>

namespace zarnavel {

/// A drill's content and the few places where its layout differs.
struct YesNoDrill {
    std::string_view id;                  ///< the form name
    std::string_view parent;              ///< the course menu that the BackButton shows
    std::string_view folder;              ///< item n: picture and question n, true statement "n" + n
    std::span<const DrillAnswer> answers; ///< codes 1 to n, the Yes answers first
    int yesCount = 0;
    const DrillItems* items = nullptr;
    std::span<const JapaneseAnswers> japaneseAnswers;
    Rect englishLine; ///< Label1
    double englishPoints = 0;
    Rect japaneseLine; ///< Label2
    double japanesePoints = 0;
    int answersTop = 0; ///< the first row of short answers; a row every 64 pixels

    bool isYes(int code) const { return code >= 1 && code <= yesCount; }
    /// The Japanese answer to `item` after a Yes or a No.
    std::string_view japaneseAnswer(int item, bool yes) const;
};

/// Image1 back, Image2 Start, Image3 Reset, Image4 the picture, Image5 the DictionaryToggle; Label1 the
/// English line, Label2 the Japanese, Label4 the role hint; Label6/Label5 the right and wrong counts beside
/// the headings Label7/Label8; Label9/Label10 the marks, Label20/Label21 the banners; Timer3 the judge,
/// Timer1/Timer2 the blink, Timer4 the correction, Timer5/Timer6 the finales, all counting on `drillTick`.
class YesNoAnswerDrill : public Screen {
  public:
    explicit YesNoAnswerDrill(const YesNoDrill& drill);

    ScreenDesign design() const override;
    void load() override;

    static constexpr int kGameLength = 20;
    static constexpr int kItems = 28;

    /// The side of a judged answer: its mark, blink, sound, count, finale and banner.
    struct Side {
        const char* mark;
        const char* blink;
        const char* sound;
        const char* countLabel;
        const char* finale;
        const char* banner;
    };
    static constexpr Side kRight{"Label9", "Timer1", "\\ongen\\yes.wav", "Label6", "Timer5", "Label20"};
    static constexpr Side kWrong{"Label10", "Timer2", "\\ongen\\no.wav", "Label5", "Timer6", "Label21"};

  private:
    void start();
    void reset();
    void newGame();
    void stopTimers();
    void choose(const DrillAnswer& answer);
    void answerChosen();
    void nextYesNoItem();
    void judge();
    void blinkStep(const Side& side, int tick);
    void correctionStep(int tick);
    void finaleStep(const Side& side, int tick);
    /// After a right answer's blink or correction, or a wrong answer's blink: the finale or the next item.
    void afterAnswer(const Side& side);
    void blackenAnswers();
    int& count(const Side& side) { return &side == &kRight ? rightCount : wrongCount; }
    const DrillItem& item() const { return (*drill_.items)[static_cast<size_t>(drillItem - 1)]; }

    const YesNoDrill& drill_;
    DictionaryToggle dictionary_;

    // The drill's variables, as 32-bit whole numbers; they live for the whole run.
    int drillItem = 0;      ///< the item asked, 1 to 28; 0 before the first
    int expectedAnswer = 0; ///< the code of its right answer
    int chosenAnswer = 0;   ///< the code clicked last; kept across games and visits
    int rightCount = 0;
    int wrongCount = 0;
    int drillTick = 0; ///< shared by the blink, correction and finale timers, one running at a time
    int acceptingAnswers = 0;
};

} // namespace zarnavel
