// The mouse pointer: the course's hand, drawn by code, over controls that carry it; the ordinary arrow
// elsewhere.
#pragma once

#include "art/bitmap.h"
#include "host/sdl/sdl_handles.h"

namespace zarnavel::sdl {

class HandPointer {
  public:
    HandPointer();
    /// Only tells SDL when the pointer changes.
    void show(bool hand);

    static constexpr int kSize = 32;

  private:
    CursorHandle hand_, arrow_;
    bool handShown_ = false;
};

/// The hot spot: the fingertip, the visible pixel nearest the upper-left corner.
SDL_Point fingertip(const art::Bitmap& hand);

} // namespace zarnavel::sdl
