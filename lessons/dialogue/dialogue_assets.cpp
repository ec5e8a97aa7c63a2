/*
 * Catalogues the files the dialogue screens load: first those of the choice quizzes, then those of
 * each conversation. File names and sizes are worked out from the same content the players use, so
 * a new script line or cast member brings its files along. Lines and characters count from 1 in
 * file names and from 0 in the arrays.
 */
#include "lessons/dialogue/dialogue_assets.h"

#include "art/keys.h"
#include "common/asset_path.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversation_pictures.h"
#include "lessons/dialogue/conversations.h"
#include "lessons/sentences/sentence_folders.h"

#include <algorithm>

namespace zarnavel {
namespace {

constexpr int kFace = 305; // the characters' places, Image5 and Image6
constexpr int kIllustrationWidth = 273, kIllustrationHeight = 257; // Image7

// Who says line n: the character on the speaker's side of the scene that holds it.
assets::Speaker voiceOf(const ConversationContent& c, int n) {
    for (const ConversationScene& scene : c.scenes)
        if (n >= scene.first && n <= scene.last) {
            int character = c.lines[static_cast<size_t>(n - 1)].speaker == kLeft ? scene.left : scene.right;
            return c.characters[static_cast<size_t>(character - 1)].voice;
        }
    // Reached only by a line outside all three scenes.
    return assets::Speaker::Narrator;
}

void addConversation(assets::Catalogue& catalogue, const ConversationContent& c) {
    const std::string folder(c.folder);
    for (int n = 1; n <= static_cast<int>(c.lines.size()); ++n) {
        std::string recording = folder + std::to_string(n) + ".wav";
        // A line listed in sounds gets its synthesised sound and no voice.
        auto sound = std::ranges::find(c.sounds, n, &LineSound::line);
        if (sound != c.sounds.end())
            catalogue.sound(recording, sound->sound);
        else
            catalogue.english(recording, spokenEnglish(c.lines[static_cast<size_t>(n - 1)].english),
                              voiceOf(c, n));
    }
    for (size_t k = 0; k < c.characters.size(); ++k) {
        // The name is the character's number, then 1 for closed or 2 for open: character 4 gives
        // 41.jpg and 42.jpg. A tenth character would give 101.jpg, which かいわ3 already uses as an
        // illustration.
        std::string stem = folder + std::to_string(k + 1);
        catalogue.picture(stem + "1.jpg", art::character(c.characters[k].figure, art::Mood::Closed), kFace,
                          kFace);
        catalogue.picture(stem + "2.jpg", art::character(c.characters[k].figure, art::Mood::Open), kFace,
                          kFace);
    }
    for (size_t k = 0; k < 3; ++k) {
        const Rect& r = c.layout.sceneButtons[k];
        catalogue.buttonFaces(c.scenes[k].plain, sceneFace(c.scenes[k]), r.width, r.height);
    }
    // Every picture a line shows from this folder, at the size of the place it is shown in; the other
    // folders' pictures are their owners'.
    for (const ScriptLine& line : c.lines)
        for (const LineStep& step : line.steps) {
            // Unused steps are None and stop at the first test, before their empty file name is
            // looked at.
            if (step.kind != StepKind::Show || !canonicalAssetName(step.file).starts_with(folder)) continue;
            bool face = step.control == "Image5" || step.control == "Image6";
            catalogue.picture(step.file, conversationPicture(step.file), face ? kFace : kIllustrationWidth,
                              face ? kFace : kIllustrationHeight);
        }
    // The run's timer makes these names itself, so they are added here from the prefix: dog2.jpg
    // to dog15.jpg for かいわ2.
    if (c.run)
        for (int frame = 2; frame <= c.run->lastFrame; ++frame) {
            std::string file = std::string(c.run->prefix) + std::to_string(frame) + ".jpg";
            catalogue.picture(file, conversationPicture(file), kIllustrationWidth, kIllustrationHeight);
        }
}

} // namespace

void addDialogueAssets(assets::Catalogue& catalogue) {
    addChoiceQuizAssets(catalogue);
    for (const ConversationContent& c : conversations())
        addConversation(catalogue, c);
}

} // namespace zarnavel
