// The greeting quiz and the flag game open from the real phrase course menu and return to it.
#include "host/headless/harness.h"
#include "lessons/phrases/phrases_register.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

TEST(PhraseCourseMenu, OpensTheGreetingQuizAndTheFlagGameAndTheirBackButtonsReturn) {
    headless::Harness h;
    h.add(registerTitleAndMenus);
    h.add(registerPhraseLessons);
    struct Road {
        const char* button;
        const char* lesson;
        const char* back;
    };
    for (Road r : {Road{"Image8", "あいさつトライ", "Image1"}, Road{"Image3", "はたあげ", "Image6"}}) {
        SCOPED_TRACE(r.lesson);
        // Each round starts from a fresh menu and an empty log, so the first word seen belongs to
        // leaving it.
        h.show("えいご");
        h.clearLog();
        h.click(r.button);
        ASSERT_EQ(h.front(), r.lesson);
        EXPECT_EQ(h.words("えいご").front(), "close") << "the menu's music stops";
        EXPECT_EQ(h.played(), std::vector<std::string>{"\\ongen\\top.wav"});
        h.clearLog();
        h.press(r.back);
        EXPECT_EQ(h.picture(r.back), "\\hako\\tojiruon.jpg");
        h.release(r.back);
        EXPECT_EQ(h.front(), "えいご");
        // The log was emptied after the lesson's entry sound, so leaving must send exactly this
        // one word.
        EXPECT_EQ(h.words(r.lesson), std::vector<std::string>{"close"});
        EXPECT_FALSE(h.isOpen(r.lesson));
    }
}

} // namespace
} // namespace zarnavel
