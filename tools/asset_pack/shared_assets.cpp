/*
 * Fills a catalogue with fixed entries: each picture pairs a file name with a drawing key and a
 * size, each sound a file name with a kind of synthesised sound. withPressed adds two pictures at
 * once, and the plain picture calls are for those without a pressed face. Nothing is drawn or
 * synthesised here; that happens when the pack is made from the entries.
 */
#include "tools/asset_pack/shared_assets.h"

#include "art/keys.h"

#include <string>

namespace assets {

namespace {

// A button face and, where a screen presses it, its pressed face beside it ("start" and "starton").
void withPressed(Catalogue& c, const std::string& name, const std::string& key, int w, int h) {
    // Both faces take the same size and the second key is derived from the first, so the pair
    // stays alike when a face changes.
    c.picture("\\hako\\" + name + ".jpg", key, w, h);
    c.picture("\\hako\\" + name + "on.jpg", art::pressed(key), w, h);
}

} // namespace

void addSharedAssets(Catalogue& c) {
    using art::Rgb;
    withPressed(c, "start", art::startFace(), 105, 45);
    withPressed(c, "stop", art::stopFace(), 105, 41);
    withPressed(c, "reset", art::resetFace(), 105, 41);
    withPressed(c, "tojiru", art::closeFace(), 65, 65);
    withPressed(c, "kuchi", art::mouth(art::Mouth::Open), 65, 65);
    withPressed(c, "mukuchi", art::mouth(art::Mouth::Crossed), 65, 65);
    // Added singly, so there is no kuchitojion.jpg for a screen to show.
    c.picture("\\hako\\kuchitoji.jpg", art::mouth(art::Mouth::Closed), 65, 65);
    c.picture("\\hako\\dic.jpg", art::dictionary(false), 57, 57);
    c.picture("\\hako\\dicopn.jpg", art::dictionary(true), 57, 57);
    withPressed(c, "modoru", art::button("◁ もどる", Rgb{255, 140, 30}), 129, 73);
    withPressed(c, "tugi", art::button("つぎ ▷", Rgb{30, 110, 225}), 129, 73);
    c.picture("\\hako\\hosi.jpg", art::star(true), 137, 137);
    c.picture("\\hako\\hosioff.jpg", art::star(false), 137, 137);
    // Gives hako1.jpg to hako5.jpg, the frame number going into both the name and the drawing.
    for (int frame = 1; frame <= 5; ++frame)
        c.picture("\\hako\\hako" + std::to_string(frame) + ".jpg", art::feedbackBox(frame), 245, 237);

    // The start-up screen's buttons and its goodbye picture, which grows to 825 by 305.
    withPressed(c, "hajime", art::button("スタート", Rgb{255, 85, 30}), 129, 49);
    withPressed(c, "yame", art::button("おわる", Rgb{30, 110, 225}), 129, 49);
    c.picture("\\hako\\bye.jpg", art::greeting("👋", "bye bye"), 825, 305);

    c.sound("\\ongen\\yes.wav", Synth::Yes);
    c.sound("\\ongen\\no.wav", Synth::No);
    c.sound("\\ongen\\piko.wav", Synth::Beep);
    c.sound("\\ongen\\point.wav", Synth::Point);
    c.sound("\\ongen\\next.wav", Synth::Next);
    c.sound("\\ongen\\top.wav", Synth::LessonJingle);
    c.sound("\\ongen\\title.wav", Synth::TitleMusic);
    c.sound("\\ongen\\opn.wav", Synth::IntroMusic);
    c.sound("\\ongen\\ending.wav", Synth::EndingMusic);
}

} // namespace assets
