// What the picture quiz tests share: the seven quizzes with the real course menus, and each quiz's facts.
#pragma once

#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/picture_quiz/picture_quiz_register.h"
#include "shell/title_register.h"

namespace zarnavel::testing {

struct Member {
    const char* name; ///< for test names
    const char* id;
    const char* menu;
    const char* menuButton;
    int items;
    const char* folder;
    int answerTime; ///< 0: no answer clock
    const char* firstCaption;
    const char* lastCaption;
    const char* lastTile;
};

inline constexpr Member kMembers[] = {
    {"Things", "ものトライ", "word1", "Image6", 24, "\\mono\\", 5000, "pen", "pencil", "Image24"},
    {"Animals", "どうぶつトライ", "word1", "Image5", 26, "\\doubutu\\", 5000, "rabbit", "singer", "Image26"},
    {"Food", "たべものトライ", "word1", "Image4", 26, "\\tabemono\\", 5000, "orange", "carrot", "Image26"},
    {"Days", "ようびトライ", "word2", "Image4", 23, "\\day\\", 5000, "Sunday", "winter", "Image23"},
    {"Replies", "こたえるトライ", "えいご", "Image11", 27, "\\kotaeru\\", 7000, "Yes.", "See you.",
     "Image33"},
    {"Commands", "しなさいトライ", "えいご", "Image7", 22, "\\sinasai\\", 5000, "Stand up.", "Be quiet.",
     "Image22"},
    {"Clock", "じかんトライ", "かず", "Image9", 18, "\\jikan\\", 0, "It's three thirty.",
     "It's eleven fifty-five.", "Image18"},
};

inline void PrintTo(const Member& m, std::ostream* out) {
    *out << m.id;
}

/// The tile of item k.
inline std::string tileOf(const Member& m, int k) {
    return k == m.items ? std::string(m.lastTile) : "Image" + std::to_string(k);
}

class PictureQuizTest : public ::testing::Test {
  protected:
    PictureQuizTest() {
        h.add(registerTitleAndMenus);
        h.add(registerPictureQuizzes);
    }
    /// Shows a quiz with an empty log.
    void enter(const Member& m) {
        h.show(m.id);
        h.clearLog();
    }
    /// Start, with `item` as the question it asks.
    void start(const Member& m, int item) {
        h.scriptIndex(item, m.items);
        h.click("Image29");
    }
    /// Which feedback runs: Timer2 after a right answer, Timer3 after a wrong one.
    std::string running() const {
        for (const char* t : {"Timer2", "Timer3"})
            if (h.timer(t).enabled()) return t;
        return "";
    }

    headless::Harness h;
};

} // namespace zarnavel::testing
