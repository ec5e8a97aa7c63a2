// ConversationPlayer: three scene buttons that each play a scripted talk between two characters, one line
// per tick of the line clock. Each line is heard, shown in English (and in Japanese while the dictionary is
// open), and the speaker's mouth moves; some lines change the pictures. A fixed time after a scene's last
// line the screen clears itself and waits for the next scene. Each screen gives its content as data.
#pragma once

#include "art/bitmap.h"
#include "assets/catalogue.h"
#include "common/screen.h"
#include "lessons/dialogue/conversation_script.h"
#include "lessons/picture/mouth_flap.h"
#include "lessons/sentences/dictionary_toggle.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

struct ConversationScene {
    const char* button;     ///< "Image2"
    std::string_view plain; ///< the button's picture, stored with its trailing space; "on" before the dot
                            ///< names the pressed one
    std::string_view title; ///< the kana on the button's plate
    art::Rgb colour;        ///< the plate's colour
    int left, right;        ///< leftCharacter and rightCharacter, by the folder's own numbers
    int first, last;        ///< the scene's lines
};

/// A line's talk frames and the time until the next line.
struct FrameInterval {
    int talkFrames, ms;
};

/// A picture sequence that a line starts in the illustration: frame k is `prefix`, k and ".jpg ", shown by
/// a timer counting after its increment from 1, so that frames 2 to `lastFrame` follow.
struct PictureRun {
    const char* timer;
    int interval;
    std::string_view prefix;
    int lastFrame;
};

/// Who a character of the folder is: the voice of its lines and the figure `art::character` draws.
struct ConversationCharacter {
    assets::Speaker voice;
    int figure;
};

/// A line whose recording is a sound, not speech (the dog's bark).
struct LineSound {
    int line;
    assets::Synth sound;
};

struct ConversationLayout {
    std::array<Rect, 3> sceneButtons;
    Rect english, japanese, dictionary;
};

struct ConversationContent {
    std::string_view id, parent;
    std::string_view folder; ///< "\\kaiwa\\": recordings, characters, buttons and illustrations
    std::span<const ScriptLine> lines;
    std::array<ConversationScene, 3> scenes;
    std::span<const FrameInterval> intervals;
    int lastOpenFrame; ///< the mouth opens on the odd frames up to this one
    int endClearDelay; ///< ms from a scene's last line to the clearing
    ConversationLayout layout;
    std::span<const ConversationCharacter> characters; ///< character n at n - 1
    /// Pictures the script shows and hides, hidden at design and by each new scene.
    std::vector<ControlDesign> props;
    std::optional<PictureRun> run;
    std::span<const LineSound> sounds;
};

/// The art key of a scene button's plain face, which is also its design-time face.
std::string sceneFace(const ConversationScene& scene);

class ConversationPlayer : public Screen {
  public:
    explicit ConversationPlayer(const ConversationContent& content);

    ScreenDesign design() const override;
    void load() override;

    const ConversationContent& content() const { return content_; }

  private:
    void startScene(const ConversationScene& scene);
    void resetScene();
    void lineTick();
    void speakLine();
    void clearScene();
    void doStep(const LineStep& step);
    void runTick(int frame);
    /// The character's rest (closed) or open-mouth picture, as the screen writes it.
    std::string characterPicture(int character, bool open) const;
    MouthFlapConfig mouthConfig(const char* timer, const char* image, const int& character);

    ConversationContent content_;
    // The screen's variables, 32-bit whole numbers that live for the whole run.
    int lineNumber = 0;
    int talkFrames = 0;
    int speaker = 0;
    int leftCharacter = 0, rightCharacter = 0;
    int mouthFrame = 0;
    int runFrame = 0;       ///< the picture run's frame, 0 at rest
    int leftMouthMuted = 0; ///< 1 while the left mouth must not move
    MouthFlap leftMouth, rightMouth;
    DictionaryToggle dictionary;
};

} // namespace zarnavel
