// The manual's page pictures: each page shows the screen it explains.
#pragma once

#include "assets/catalogue.h"
#include "common/window.h"
#include "host/headless/harness.h"

namespace zarnavel {

/// Adds the manual's 81 page pictures, each its screen as a child sees it on opening it or, where the page
/// names them, after its first clicks. The screens' own pictures must be in the catalogue already, so this
/// comes after every other subsystem's entries.
void addManualPagePictures(assets::Catalogue& pack);

/// Shows the page's screen on `host`, which holds every screen of the course, as its picture shows it: by
/// itself, its load step run, then each of the page's clicks with its wait (no timer ticked before the
/// first). A click that no child could make there is an error, as is a screen closed by them
/// (std::logic_error).
const Window& showPageScreen(headless::Harness& host, int chapter, int page);

} // namespace zarnavel
