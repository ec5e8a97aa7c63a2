/*
 * Fills the catalogue with pictures and sounds under the file paths by which screens ask for them.
 * Each picture path is tied to an art key and a size in pixels, each sound path to a Synth value.
 * A path changed here must change in the screens that name it too.
 */
#include "shell/shared_assets.h"

#include "art/keys.h"

#include <string>

namespace zarnavel {

void addSharedAssets(assets::Catalogue& c) {
    using art::Rgb;
    using assets::Synth;
    c.buttonFaces("\\hako\\start.jpg", art::startFace(), 105, 45);
    c.buttonFaces("\\hako\\stop.jpg", art::stopFace(), 105, 41);
    c.buttonFaces("\\hako\\reset.jpg", art::resetFace(), 105, 41);
    c.buttonFaces("\\hako\\tojiru.jpg", art::closeFace(), 65, 65);
    c.buttonFaces("\\hako\\kuchi.jpg", art::mouth(art::Mouth::Open), 65, 65);
    c.buttonFaces("\\hako\\mukuchi.jpg", art::mouth(art::Mouth::Crossed), 65, 65);
    c.picture("\\hako\\kuchitoji.jpg", art::mouth(art::Mouth::Closed), 65, 65);
    // Closed and open share one size, as do the lit and unlit stars below.
    c.picture("\\hako\\dic.jpg", art::dictionary(false), 57, 57);
    c.picture("\\hako\\dicopn.jpg", art::dictionary(true), 57, 57);
    c.buttonFaces("\\hako\\modoru.jpg", art::previousFace(), 129, 73);
    c.buttonFaces("\\hako\\tugi.jpg", art::nextFace(), 129, 73);
    c.picture("\\hako\\hosi.jpg", art::star(true), 137, 137);
    c.picture("\\hako\\hosioff.jpg", art::star(false), 137, 137);
    for (int frame = 1; frame <= 5; ++frame)
        c.picture("\\hako\\hako" + std::to_string(frame) + ".jpg", art::feedbackBox(frame), 245, 237);

    // The start-up screen's buttons and its goodbye picture, which grows to 825 by 305.
    c.buttonFaces("\\hako\\hajime.jpg", art::button("スタート", Rgb{255, 85, 30}), 129, 49);
    // Lettering, colour and size repeat Image14 in the start-up screen's design, so the click that
    // shows this file leaves the button looking the same.
    c.buttonFaces("\\hako\\yame.jpg", art::button("おわる", Rgb{30, 110, 225}), 129, 49);
    c.picture("\\hako\\bye.jpg", art::greeting("👋", "バイバイ"), 825, 305);

    c.sound("\\ongen\\yes.wav", Synth::Yes);
    c.sound("\\ongen\\no.wav", Synth::No);
    c.sound("\\ongen\\piko.wav", Synth::Beep);
    // The manual plays this at a page turn and next.wav at a chapter turn.
    c.sound("\\ongen\\point.wav", Synth::Point);
    c.sound("\\ongen\\next.wav", Synth::Next);
    c.sound("\\ongen\\top.wav", Synth::LessonJingle);
    c.sound("\\ongen\\title.wav", Synth::TitleMusic);
    // The start-up screen opens this while loading and plays it on its first intro tick;
    // ending.wav replaces it on quitting.
    c.sound("\\ongen\\opn.wav", Synth::IntroMusic);
    c.sound("\\ongen\\ending.wav", Synth::EndingMusic);
}

} // namespace zarnavel
