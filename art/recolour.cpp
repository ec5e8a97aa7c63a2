#include "art/recolour.h"

#include "art/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace art::detail {

namespace {

// A colour as hue (degrees), saturation and lightness, each of the last two from 0 to 1.
struct Hsl {
    double h = 0, s = 0, l = 0;
};

struct Colour {
    double r = 0, g = 0, b = 0; // 0 to 1
    double chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

Hsl toHsl(Colour c) {
    double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), chroma = high - low;
    Hsl out;
    out.l = (high + low) / 2;
    if (chroma <= 0) return out;
    out.s = chroma / (1 - std::abs(2 * out.l - 1));
    double h = high == c.r   ? std::fmod((c.g - c.b) / chroma + 6, 6)
               : high == c.g ? (c.b - c.r) / chroma + 2
                             : (c.r - c.g) / chroma + 4;
    out.h = h * 60;
    return out;
}

Colour fromHsl(Hsl c) {
    double chroma = (1 - std::abs(2 * c.l - 1)) * c.s, h = c.h / 60;
    double x = chroma * (1 - std::abs(std::fmod(h, 2) - 1)), m = c.l - chroma / 2;
    std::array<double, 3> rgb = h < 1   ? std::array{chroma, x, 0.0}
                                : h < 2 ? std::array{x, chroma, 0.0}
                                : h < 3 ? std::array{0.0, chroma, x}
                                : h < 4 ? std::array{0.0, x, chroma}
                                : h < 5 ? std::array{x, 0.0, chroma}
                                        : std::array{chroma, 0.0, x};
    return {rgb[0] + m, rgb[1] + m, rgb[2] + m};
}

double rampUp(double from, double to, double v) {
    return std::clamp((v - from) / (to - from), 0.0, 1.0);
}

// How much a pixel counts as coloured rather than grey: by its chroma, softly, so shading blends.
double chromatic(Colour c) {
    return rampUp(0.06, 0.14, c.chroma());
}

double hueDistance(double a, double b) {
    double d = std::abs(a - b);
    return std::min(d, 360 - d);
}

struct Pixel {
    Colour colour;
    double alpha = 0; // 0 to 1
};

Pixel read(uint32_t p) {
    double a = (p >> 24) / 255.0;
    if (a <= 0) return {};
    auto channel = [&](int shift) { return std::min(((p >> shift) & 0xff) / 255.0 / a, 1.0); };
    return {{channel(16), channel(8), channel(0)}, a};
}

uint32_t write(Colour c, double alpha) {
    auto channel = [&](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255));
    };
    return static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | channel(c.r) << 16 | channel(c.g) << 8 |
           channel(c.b);
}

// A colour to move: a band of hues, or of greys, and how far from its lightness it reaches (fully within
// `reach`, fading out over a tenth more).
struct MainColour {
    bool grey = false;
    double hue = 0, lightness = 0, reach = 1;

    double share(Colour c, const Hsl& hsl) const {
        double near = 1 - rampUp(reach, reach + 0.1, std::abs(hsl.l - lightness));
        if (grey) return (1 - chromatic(c)) * near;
        return chromatic(c) * near * (1 - rampUp(26, 34, hueDistance(hsl.h, hue)));
    }
};

Colour colourOf(Rgb c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

std::vector<MainColour> namedColours(std::span<const Rgb> colours) {
    std::vector<MainColour> named;
    for (Rgb from : colours) {
        Colour c = colourOf(from);
        Hsl hsl = toHsl(c);
        // Named because the main hue would overrun a part, so it keeps to lightnesses near its own.
        named.push_back(chromatic(c) < 0.5 ? MainColour{true, 0, hsl.l, 0.06}
                                           : MainColour{false, hsl.h, hsl.l, 0.15});
    }
    return named;
}

// The main colour: the 50-degree band of hues, or the band of greys a quarter of the lightness scale wide,
// that most of the opaque pixels fall in.
constexpr int kHueBins = 36, kGreyBins = 20, kBand = 2; // a band is the bin and two either side

MainColour mainColour(const std::vector<Pixel>& pixels) {
    std::array<double, kHueBins> hues{};
    std::array<double, kGreyBins> greys{};
    for (const Pixel& p : pixels) {
        if (p.alpha < 0.25) continue;
        Hsl hsl = toHsl(p.colour);
        double coloured = chromatic(p.colour);
        hues[static_cast<size_t>(hsl.h / 10) % kHueBins] += p.alpha * coloured;
        greys[std::min(static_cast<size_t>(hsl.l * kGreyBins), size_t{kGreyBins - 1})] +=
            p.alpha * (1 - coloured);
    }
    auto band = [](const auto& bins, int centre, bool circular) {
        double sum = 0;
        int n = static_cast<int>(bins.size());
        for (int k = centre - kBand; k <= centre + kBand; ++k)
            if (circular || (k >= 0 && k < n)) sum += bins[static_cast<size_t>((k + n) % n)];
        return sum;
    };
    int bestHue = 0, bestGrey = 0;
    for (int k = 1; k < kHueBins; ++k)
        if (band(hues, k, true) > band(hues, bestHue, true)) bestHue = k;
    for (int k = 1; k < kGreyBins; ++k)
        if (band(greys, k, false) > band(greys, bestGrey, false)) bestGrey = k;
    if (band(greys, bestGrey, false) > band(hues, bestHue, true))
        return {.grey = true, .lightness = (bestGrey + 0.5) / kGreyBins, .reach = 0.13};

    // The band's centre: the mean direction of its hues, weighted as counted.
    double x = 0, y = 0;
    for (int k = bestHue - kBand; k <= bestHue + kBand; ++k) {
        double weight = hues[static_cast<size_t>((k + kHueBins) % kHueBins)], angle = (k + 0.5) * 10;
        x += weight * std::cos(angle * std::numbers::pi / 180);
        y += weight * std::sin(angle * std::numbers::pi / 180);
    }
    return {.hue = std::fmod(std::atan2(y, x) * 180 / std::numbers::pi + 360, 360)};
}

// The lightness a pixel takes: the main colour's becomes the target's, lighter and darker ones stay
// lighter and darker, squeezed where the target lies near white or black so they stay within the scale.
double shadeOf(double l, double mainL, double targetL) {
    if (l < mainL) return targetL - (mainL - l) * std::clamp(targetL / std::max(mainL, 0.01), 0.3, 1.0);
    return targetL + (l - mainL) * std::clamp((1 - targetL) / std::max(1 - mainL, 0.01), 0.3, 1.0);
}

bool isLight(Rgb colour) {
    return toHsl(colourOf(colour)).l > 0.85;
}

// A grey rim round the picture's light parts, drawn under it: the picture's light pixels as a mask, shifted
// `width` all round. Its dark details (whiskers, eyes) get none, so they stay fine lines.
void rimLightParts(cairo_t* cr, const Bitmap& picture, Box room, double width) {
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, picture.width);
    std::vector<unsigned char> light(static_cast<size_t>(stride) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            Pixel p = read(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
            if (toHsl(p.colour).l > 0.75)
                light[static_cast<size_t>(y) * stride + x] =
                    static_cast<unsigned char>(std::lround(p.alpha * 255));
        }
    cairo_surface_t* mask = cairo_image_surface_create_for_data(light.data(), CAIRO_FORMAT_A8, picture.width,
                                                                picture.height, stride);
    setColour(cr, Rgb{176, 176, 176});
    for (int k = 0; k < 12; ++k) {
        double angle = k * std::numbers::pi / 6;
        cairo_save(cr);
        cairo_translate(cr, room.x + width * std::cos(angle), room.y + width * std::sin(angle));
        cairo_scale(cr, room.w / picture.width, room.h / picture.height);
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_restore(cr);
    }
    cairo_surface_destroy(mask);
}

} // namespace

Bitmap recoloured(const Bitmap& picture, Rgb colour, std::span<const Rgb> from) {
    std::vector<Pixel> pixels(picture.pixels.size());
    std::ranges::transform(picture.pixels, pixels.begin(), read);

    // Each colour that moves, with its own lightness and saturation: the mean of the pixels wholly of it.
    struct Moving {
        MainColour colour;
        double lightness = 0, saturation = 0;
    };
    std::vector<Moving> moving;
    for (MainColour main : from.empty() ? std::vector{mainColour(pixels)} : namedColours(from)) {
        double weight = 0, lightness = 0, saturation = 0;
        for (const Pixel& p : pixels) {
            Hsl hsl = toHsl(p.colour);
            double w = main.share(p.colour, hsl) >= 1 ? p.alpha : 0;
            weight += w;
            lightness += w * hsl.l;
            saturation += w * hsl.s;
        }
        if (weight > 0) moving.push_back({main, lightness / weight, saturation / weight});
    }

    Hsl target = toHsl(colourOf(colour));
    Bitmap out = picture;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Pixel& p = pixels[i];
        if (p.alpha <= 0) continue;
        Hsl hsl = toHsl(p.colour);
        const Moving* of = nullptr;
        double share = 0;
        for (const Moving& m : moving)
            if (double s = m.colour.share(p.colour, hsl); s > share) {
                share = s;
                of = &m;
            }
        if (of == nullptr) continue;
        double s =
            of->colour.grey ? target.s : target.s * std::min(hsl.s / std::max(of->saturation, 0.01), 1.3);
        double l = std::clamp(shadeOf(hsl.l, of->lightness, target.l), 0.0, 1.0);
        Colour moved = fromHsl({target.h, std::min(s, 1.0), l});
        Colour mixed{p.colour.r + (moved.r - p.colour.r) * share, p.colour.g + (moved.g - p.colour.g) * share,
                     p.colour.b + (moved.b - p.colour.b) * share};
        out.pixels[i] = write(mixed, p.alpha);
    }
    return out;
}

void drawEmojiIn(cairo_t* cr, const Lettering& lettering, Box box, Rgb colour, std::span<const Rgb> from) {
    if (box.w <= 0 || box.h <= 0) return;
    // Drawn apart at the pixels it will cover, with a little room round the glyph for its soft edge.
    Box room{box.x - box.w * 0.04, box.y - box.h * 0.04, box.w * 1.08, box.h * 1.08};
    double dw = room.w, dh = room.h;
    cairo_user_to_device_distance(cr, &dw, &dh);
    int width = std::clamp(static_cast<int>(std::ceil(std::abs(dw))), 1, 1024);
    int height = std::clamp(static_cast<int>(std::ceil(std::abs(dh))), 1, 1024);
    Canvas apart(width, height);
    cairo_scale(apart.cr(), width / room.w, height / room.h);
    cairo_translate(apart.cr(), -room.x, -room.y);
    drawLettering(apart.cr(), lettering, box);
    Bitmap picture = recoloured(apart.toBitmap(), colour, from);

    if (isLight(colour)) rimLightParts(cr, picture, room, std::min(box.w, box.h) * 0.015);
    paintBitmap(cr, picture, room.x, room.y, room.w, room.h);
}

} // namespace art::detail
