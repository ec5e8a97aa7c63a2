// XRandR as a ModeSource: the modes of the output in use, in the order the server lists them, and a switch
// of that output's CRTC that takes effect at once and is stored nowhere.
#include "display_mode/xrandr_source.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarnavel::tarvex {
namespace {

// Xlib reports protocol errors through one process-wide handler whose default ends the process. While a
// source is open, errors on its own connection are recorded instead; errors on any other connection (the
// program's window, say) go on to the handler that was there before.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) {
        trapped_ = display;
        failed_ = false;
        previous_ = XSetErrorHandler(&ErrorTrap::handle);
    }
    ~ErrorTrap() {
        XSetErrorHandler(previous_);
        trapped_ = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    /// Waits until the server has handled every request sent so far; true when none of them failed.
    static bool settled(Display* display) {
        XSync(display, False);
        const bool ok = !failed_;
        failed_ = false;
        return ok;
    }

  private:
    static int handle(Display* display, XErrorEvent* event) {
        if (display == trapped_) {
            failed_ = true;
            return 0;
        }
        return previous_ ? previous_(display, event) : 0;
    }

    static inline Display* trapped_ = nullptr;
    static inline bool failed_ = false;
    static inline XErrorHandler previous_ = nullptr;
};

// Whole hertz from the dot clock and the totals; a doublescan mode draws each line twice, an interlaced one
// half the lines per field.
uint32_t refreshRateOf(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    const double pixelsPerFrame = static_cast<double>(mode.hTotal) * lines;
    if (pixelsPerFrame <= 0) return 0;
    return static_cast<uint32_t>(std::lround(static_cast<double>(mode.dotClock) / pixelsPerFrame));
}

// The bits one pixel takes in memory at that depth: 32 for depth 24.
uint32_t bitsPerPixelOf(Display* display, int depth) {
    uint32_t bits = depth == 24 ? 32 : static_cast<uint32_t>(depth);
    int count = 0;
    if (XPixmapFormatValues* formats = XListPixmapFormats(display, &count)) {
        for (int i = 0; i < count; ++i) {
            if (formats[i].depth == depth) bits = static_cast<uint32_t>(formats[i].bits_per_pixel);
        }
        XFree(formats);
    }
    return bits;
}

// Millimetres for a new screen size in pixels, keeping the present resolution (96 dpi if none is known).
int millimetres(int pixels, int presentPixels, int presentMillimetres) {
    if (presentPixels > 0 && presentMillimetres > 0) {
        return static_cast<int>(
            std::lround(static_cast<double>(pixels) * presentMillimetres / presentPixels));
    }
    return static_cast<int>(std::lround(pixels * 25.4 / 96.0));
}

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

class XrandrSource final : public ModeSource {
  public:
    XrandrSource() : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        trap_.emplace(display_);
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XRRQueryExtension(display_, &eventBase, &errorBase) ||
            !XRRQueryVersion(display_, &major, &minor))
            return;
        if (major < 1 || (major == 1 && minor < 2)) return; // CRTCs and outputs came with 1.2
        const bool atLeast13 = major > 1 || minor >= 3;
        screen_ = DefaultScreen(display_);
        root_ = RootWindow(display_, screen_);
        bitsPerPixel_ = bitsPerPixelOf(display_, DefaultDepth(display_, screen_));
        // The current configuration is enough unless the server has never probed its outputs.
        if (atLeast13) resources_ = XRRGetScreenResourcesCurrent(display_, root_);
        if (!findOutputInUse(atLeast13)) {
            if (resources_) XRRFreeScreenResources(resources_);
            resources_ = XRRGetScreenResources(display_, root_);
            findOutputInUse(atLeast13);
        }
    }

    ~XrandrSource() override {
        if (resources_) XRRFreeScreenResources(resources_);
        if (display_) XCloseDisplay(display_); // errors still arriving land in the trap, released after this
    }

    XrandrSource(const XrandrSource&) = delete;
    XrandrSource& operator=(const XrandrSource&) = delete;

    std::optional<ModeRecord> listedMode(uint32_t position) override {
        if (position >= listed_.size()) return std::nullopt;
        return recordOf(*listed_[position]);
    }

    std::optional<ModeRecord> currentMode() override {
        if (crtc_ == None) return std::nullopt;
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(display_, resources_, crtc_);
        if (!crtc) return std::nullopt;
        const XRRModeInfo* mode = modeInfo(crtc->mode);
        XRRFreeCrtcInfo(crtc);
        if (!mode) return std::nullopt;
        return recordOf(*mode);
    }

    bool switchTo(uint32_t position) override {
        if (position >= listed_.size()) return false;
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(display_, resources_, crtc_);
        if (!crtc) return false;
        const bool done = switchCrtc(*crtc, *listed_[position]);
        XRRFreeCrtcInfo(crtc);
        return done;
    }

  private:
    ModeRecord recordOf(const XRRModeInfo& mode) const {
        return {mode.width, mode.height, bitsPerPixel_, refreshRateOf(mode)};
    }

    const XRRModeInfo* modeInfo(RRMode id) const {
        if (!resources_ || id == None) return nullptr;
        for (int i = 0; i < resources_->nmode; ++i) {
            if (resources_->modes[i].id == id) return &resources_->modes[i];
        }
        return nullptr;
    }

    // The primary output if it is connected and drives a CRTC, else the first output that is and does.
    bool findOutputInUse(bool hasPrimary) {
        if (!resources_) return false;
        std::vector<RROutput> candidates;
        if (hasPrimary) {
            const RROutput primary = XRRGetOutputPrimary(display_, root_);
            if (primary != None) candidates.push_back(primary);
        }
        candidates.insert(candidates.end(), resources_->outputs, resources_->outputs + resources_->noutput);
        for (const RROutput id : candidates) {
            XRROutputInfo* output = XRRGetOutputInfo(display_, resources_, id);
            if (!output) continue;
            const bool inUse = output->connection == RR_Connected && output->crtc != None;
            if (inUse) {
                crtc_ = output->crtc;
                for (int i = 0; i < output->nmode; ++i) {
                    if (const XRRModeInfo* mode = modeInfo(output->modes[i])) listed_.push_back(mode);
                }
            }
            XRRFreeOutputInfo(output);
            if (inUse) return true;
        }
        return false;
    }

    // The screen must hold every lit CRTC, this one with its new mode, within the server's limits.
    std::optional<Size> screenSizeFor(const XRRCrtcInfo& crtc, const XRRModeInfo& mode) const {
        const bool sideways = crtc.rotation & (RR_Rotate_90 | RR_Rotate_270);
        Size size{crtc.x + static_cast<int>(sideways ? mode.height : mode.width),
                  crtc.y + static_cast<int>(sideways ? mode.width : mode.height)};
        for (int i = 0; i < resources_->ncrtc; ++i) {
            if (resources_->crtcs[i] == crtc_) continue;
            XRRCrtcInfo* other = XRRGetCrtcInfo(display_, resources_, resources_->crtcs[i]);
            if (!other) continue;
            if (other->mode != None) {
                size.width = std::max(size.width, other->x + static_cast<int>(other->width));
                size.height = std::max(size.height, other->y + static_cast<int>(other->height));
            }
            XRRFreeCrtcInfo(other);
        }
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        if (!XRRGetScreenSizeRange(display_, root_, &minWidth, &minHeight, &maxWidth, &maxHeight))
            return std::nullopt;
        if (size.width > maxWidth || size.height > maxHeight) return std::nullopt;
        return Size{std::max(size.width, minWidth), std::max(size.height, minHeight)};
    }

    bool resizeScreen(Size size) {
        XRRSetScreenSize(
            display_, root_, size.width, size.height,
            millimetres(size.width, DisplayWidth(display_, screen_), DisplayWidthMM(display_, screen_)),
            millimetres(size.height, DisplayHeight(display_, screen_), DisplayHeightMM(display_, screen_)));
        return ErrorTrap::settled(display_);
    }

    // Grows the screen first if the mode needs more room, switches the CRTC, then shrinks the screen to fit:
    // at every step each lit CRTC lies inside the screen. A refused switch gives the old size back.
    bool switchCrtc(const XRRCrtcInfo& crtc, const XRRModeInfo& mode) {
        const auto wanted = screenSizeFor(crtc, mode);
        if (!wanted) return false;
        ErrorTrap::settled(display_); // an error of a lookup before the switch is no failure of the switch
        const Size present{DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
        const Size grown{std::max(present.width, wanted->width), std::max(present.height, wanted->height)};
        if (grown != present && !resizeScreen(grown)) return false;

        const Status status = XRRSetCrtcConfig(display_, resources_, crtc_, CurrentTime, crtc.x, crtc.y,
                                               mode.id, crtc.rotation, crtc.outputs, crtc.noutput);
        const bool done = ErrorTrap::settled(display_) && status == RRSetConfigSuccess;
        if (!done) {
            if (grown != present) resizeScreen(present);
            return false;
        }
        if (*wanted != grown) resizeScreen(*wanted);
        return true;
    }

    Display* display_ = nullptr;
    std::optional<ErrorTrap> trap_;
    int screen_ = 0;
    Window root_ = None;
    uint32_t bitsPerPixel_ = 0;
    XRRScreenResources* resources_ = nullptr;
    RRCrtc crtc_ = None;
    std::vector<const XRRModeInfo*> listed_; // into resources_, in the output's order
};

} // namespace

std::unique_ptr<ModeSource> openXrandrSource() {
    return std::make_unique<XrandrSource>();
}

} // namespace zarnavel::tarvex
