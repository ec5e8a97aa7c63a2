/*
 * Runs a screen whose buttons each own a complete phrase. The constructor stores the layout,
 * addPhraseButton checks a row against it and binds the row to a click, and showPhrase later plays
 * and displays it. The layout must be in place before buttons are added.
 */
#include "lessons/phrases/phrase_board.h"

#include <stdexcept>

namespace zarnavel {

std::vector<std::string> wordsAndGlosses(std::span<const std::string_view> words,
                                         std::span<const std::string_view> glosses, std::string_view last) {
    // With three words and three glosses, slots 0 to 2 hold words, 3 to 5 their glosses and 6 the
    // last text.
    std::vector<std::string> captions(words.begin(), words.end());
    captions.insert(captions.end(), glosses.begin(), glosses.end());
    captions.emplace_back(last);
    return captions;
}

// The base reads config.id before config is moved from; the body must therefore use config_.
PhraseBoard::PhraseBoard(PhraseBoardConfig config) : Screen(config.id), config_(std::move(config)) {
    addBackButton(config_.backButton, config_.parent);
}

void PhraseBoard::load() {
    playEntrySound("\\ongen\\top.wav");
}

void PhraseBoard::addPhraseButton(const std::string& button, PhraseRow row) {
    // Checked when the button is added, because showPhrase indexes captions by slot without a
    // check.
    if (row.captions.size() != config_.slots.size())
        throw std::logic_error(id() + ": the row of " + button + " has " +
                               std::to_string(row.captions.size()) + " captions for " +
                               std::to_string(config_.slots.size()) + " slots");
    // The handler owns its row but points to this board, so the board must outlive it.
    onClick(button, [this, row = std::move(row)] { showPhrase(row); });
}

void PhraseBoard::showPhrase(const PhraseRow& row) {
    playSound(row.recording);
    // Screen:: is needed because the lambda's own name hides the inherited method.
    auto showPicture = [&] { Screen::showPicture(image(config_.frame), row.picture); };
    if (config_.picture == PictureStep::BeforeCaptions) showPicture();
    // Every slot, the empty ones too: nothing stays from an earlier click.
    for (size_t slot = 0; slot < config_.slots.size(); ++slot)
        label(config_.slots[slot]).setCaption(row.captions[slot]);
    if (config_.picture == PictureStep::AfterCaptions) showPicture();
}

} // namespace zarnavel
