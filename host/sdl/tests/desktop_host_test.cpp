// The desktop host as it opens, on SDL's offscreen video driver and its dummy audio driver.
#include "host/sdl/desktop_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace zarnavel::sdl {
namespace {

TEST(DesktopHostTest, KeysReachNoInputMethod) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto host = DesktopHost::open({});
    ASSERT_TRUE(host);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "a child's key would bring up the input method over the course";
    EXPECT_EQ(SDL_EventState(SDL_TEXTINPUT, SDL_QUERY), SDL_DISABLE);
}

} // namespace
} // namespace zarnavel::sdl
