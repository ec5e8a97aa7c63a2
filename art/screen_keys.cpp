/*
 * Writes a screen as one key: the window and margin colours, then one field per layer. Each layer
 * is a key of its own, starting with its kind and the four numbers of its place. Calls append to
 * the same writer, so their order is the stacking order, and each returns the builder for
 * chaining.
 */
#include "art/screen_keys.h"

namespace art {

using detail::KeyWriter;

namespace {

KeyWriter layerAt(std::string_view kind, const Place& p) {
    KeyWriter layer(kind);
    layer.add(p.left).add(p.top).add(p.width).add(p.height);
    return layer;
}

} // namespace

ScreenKey::ScreenKey(Rgb window, Rgb margin) : key_("screen") {
    key_.add(window).add(margin);
}

ScreenKey& ScreenKey::layer(const KeyWriter& layer) {
    key_.add(layer.str());
    return *this;
}

ScreenKey& ScreenKey::picture(const Place& place, std::string_view key) {
    return layer(layerAt("picture", place).add(key));
}

ScreenKey& ScreenKey::file(const Place& place, std::string_view key, int width, int height) {
    return layer(layerAt("file", place).add(width).add(height).add(key));
}

// The card takes two fields, a flag and a colour that is white when there is none, so the number
// of fields stays the same and a white card still differs from no card.
ScreenKey& ScreenKey::label(const Place& place, const LabelStyle& s) {
    return layer(layerAt("label", place)
                     .add(s.caption)
                     .add(s.points)
                     .add(s.bold ? 1 : 0)
                     .add(s.italic ? 1 : 0)
                     .add(s.underline ? 1 : 0)
                     .add(s.fore)
                     .add(s.back)
                     .add(s.opaque ? 1 : 0)
                     .add(static_cast<int>(s.align))
                     .add(s.border ? 1 : 0)
                     .add(s.card ? 1 : 0)
                     .add(s.card.value_or(Rgb{255, 255, 255})));
}

ScreenKey& ScreenKey::fill(const Place& place, Rgb colour) {
    return layer(layerAt("fill", place).add(colour));
}

ScreenKey& ScreenKey::outline(const Place& place) {
    return layer(layerAt("outline", place));
}

} // namespace art
