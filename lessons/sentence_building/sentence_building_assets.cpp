/*
 * Enters the sentence builders' prompt pictures and recordings in the catalogue. Each folder gets
 * its numbered pictures and one recording per sounding word; the general verbs also get their
 * whole target sentences. Names come from numberedFile, as they do in SentenceBuilder, so folder
 * and index must agree on both sides.
 */
#include "lessons/sentence_building/sentence_building_assets.h"

#include "lessons/charts/tile_board.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentence_building/general_verb_builder.h"
#include "lessons/sentence_building/prompt_pictures.h"
#include "lessons/sentence_building/wh_builder.h"

namespace zarnavel {

namespace {

constexpr int kPromptSize = 225; // the pictures' frame on the screens

void addFolder(assets::Catalogue& c, const char* folder, std::span<const BuilderWord> words,
               std::string (*picture)(int item)) {
    // Each picture function has to cover items 1 to 28.
    for (int item = 1; item <= 28; ++item)
        c.picture(numberedFile(folder, item, ".jpg"), picture(item), kPromptSize, kPromptSize);
    for (const BuilderWord& w : words)
        if (w.sound) c.english(numberedFile(folder, w.index, ".wav"), std::string(w.text));
}

} // namespace

// Joins words up to the first zero or the first silent word, which is attached without a space.
std::string targetSentence(std::span<const BuilderWord> words, const BuilderItem& item) {
    std::string sentence;
    for (int w : item.target) {
        if (w == 0) break;
        const BuilderWord& word = words[static_cast<size_t>(w - 1)];
        if (!word.sound) { // the closing mark
            sentence += word.text;
            break;
        }
        if (!sentence.empty()) sentence += ' ';
        sentence += sentence.empty() ? word.capital : word.text;
    }
    return sentence;
}

void addSentenceBuildingAssets(assets::Catalogue& c) {
    addFolder(c, "\\bekaku\\", BeSentenceBuilder::words(), bePromptPicture);
    addFolder(c, "\\ippankaku\\", GeneralVerbBuilder::words(), generalVerbPromptPicture);
    addFolder(c, "\\whkaku\\", WhQuestionBuilder::words(), whPromptPicture);
    std::span<const BuilderItem> items = GeneralVerbBuilder::items();
    // The spoken text is built from the same target that judges the item, so the two cannot drift
    // apart.
    for (int item = 1; item <= static_cast<int>(items.size()); ++item)
        c.english(GeneralVerbBuilder::sentenceRecording(item),
                  targetSentence(GeneralVerbBuilder::words(), items[static_cast<size_t>(item - 1)]));
}

} // namespace zarnavel
