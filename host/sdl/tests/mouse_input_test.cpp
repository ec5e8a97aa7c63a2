// SDL's mouse events reach the frame with the frame's button numbers.
#include "host/sdl/mouse_input.h"

#include "host/headless/headless_host.h"
#include "host/sdl/tests/table_screen.h"

#include <gtest/gtest.h>

namespace zarnavel::sdl {
namespace {

// SDL_Event is a union: the type tells which member holds the data, so a button event fills
// event.button alone.
SDL_Event buttonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Unlike a button event, a motion event carries a mask of all buttons held, not the number of one.
SDL_Event motionEvent(Uint32 state, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = state;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// One screen with a single image over its top-left 100 by 100 pixels. Its handlers write what they
// receive into heard, in order of arrival, so a test can compare whole sequences.
class MouseInputTest : public ::testing::Test {
  protected:
    MouseInputTest() {
        auto& screen =
            testing::addTable(runtime, "screen", {.controls = {Image("Image1", 0, 0, 100, 100).hand()}});
        screen.onMouseDown(
            "Image1", [this](const EventArgs& e) { heard.push_back("down " + std::to_string(e.button)); });
        screen.onMouseUp("Image1",
                         [this](const EventArgs& e) { heard.push_back("up " + std::to_string(e.button)); });
        screen.onClick("Image1", [this] { heard.push_back("click"); });
        // This handler belongs to the screen, so moves over Image1 do not reach it.
        screen.onMouseMove([this](const EventArgs& e) {
            heard.push_back("move " + std::to_string(e.button) + " at " + std::to_string(e.x) + "," +
                            std::to_string(e.y));
        });
        runtime.showScreen("screen");
    }

    // The runtime is built from the three members above it, so they have to be declared first.
    headless::VirtualClock clock;
    headless::RecordingAudio audio;
    headless::RecordingPictures pictures;
    Runtime runtime{clock, audio, pictures, "/opt/zarnavel"};
    std::vector<std::string> heard;
};

TEST_F(MouseInputTest, ButtonsArriveAsTheFrameNumbersThem) {
    struct Case {
        Uint8 sdlButton;
        std::vector<std::string> expected;
    };
    // Left, right and middle become 1, 2 and 4, single bits that can be added up in a move. The
    // left button alone makes a click, and the X1 button reaches no handler.
    const Case cases[] = {
        {SDL_BUTTON_LEFT, {"down 1", "up 1", "click"}},
        {SDL_BUTTON_RIGHT, {"down 2", "up 2"}},
        {SDL_BUTTON_MIDDLE, {"down 4", "up 4"}},
        {SDL_BUTTON_X1, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Both points lie within Image1, so press and release belong to the same control although
        // the mouse moved between them.
        auto down = routeMouse(buttonEvent(SDL_MOUSEBUTTONDOWN, c.sdlButton, 50, 50), runtime);
        auto up = routeMouse(buttonEvent(SDL_MOUSEBUTTONUP, c.sdlButton, 60, 40), runtime);
        EXPECT_EQ(heard, c.expected) << "SDL button " << int(c.sdlButton);
        // The position comes back for the X1 button too, even though no handler hears of it.
        ASSERT_TRUE(down && up);
        EXPECT_EQ(up->x, 60);
        EXPECT_EQ(up->y, 40);
    }
}

TEST_F(MouseInputTest, AMoveBringsTheStateOfAllButtons) {
    // Left and middle held give 1 + 4 = 5; in the next line X1 has no number in the frame and
    // drops out, leaving 2 for the right button.
    routeMouse(motionEvent(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK, 300, 200), runtime);
    routeMouse(motionEvent(SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK, 301, 202), runtime);
    routeMouse(motionEvent(SDL_BUTTON_LMASK, 50, 50), runtime); // over a control: the control's
    EXPECT_EQ(heard, (std::vector<std::string>{"move 5 at 300,200", "move 2 at 301,202"}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // An event that is not the mouse's gives an empty result, which tells the caller that it was
    // not handled here.
    EXPECT_FALSE(routeMouse(key, runtime));
}

} // namespace
} // namespace zarnavel::sdl
