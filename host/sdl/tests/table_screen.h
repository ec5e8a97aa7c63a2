// A screen made of a given design table, with the frame's operations open to the test.
#pragma once

#include "common/runtime.h"
#include "common/screen.h"

#include <string>
#include <utility>
#include <vector>

namespace zarnavel::sdl::testing {

// Lets a test build a screen from a table alone, with no class of its own. The using lines below
// make the names public, so handlers and drawing can be reached from outside the screen.
class TableScreen : public Screen {
  public:
    TableScreen(std::string id, ScreenDesign design) : Screen(std::move(id)), design_(std::move(design)) {}
    ScreenDesign design() const override { return design_; }

    using Screen::clearSurface;
    using Screen::drawDot;
    using Screen::image;
    using Screen::label;
    using Screen::onClick;
    using Screen::onMouseDown;
    using Screen::onMouseMove;
    using Screen::onMouseUp;
    using Screen::pictureBox;
    using Screen::showBackground;
    using Screen::showPicture;

  private:
    ScreenDesign design_;
};

// The runtime takes ownership, so the reference lasts as long as the runtime keeps the screen. The
// cast relies on add returning the very screen it was given.
inline TableScreen& addTable(Runtime& runtime, std::string id, ScreenDesign design) {
    return static_cast<TableScreen&>(
        runtime.add(std::make_unique<TableScreen>(std::move(id), std::move(design))));
}

} // namespace zarnavel::sdl::testing
