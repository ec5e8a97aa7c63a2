// PhraseBoard: a screen of phrase buttons. A click on one speaks its recording and fills every caption slot
// and the picture frame from the button's PhraseRow, so what shows is always the last phrase clicked. Each
// board gives its slots in order, its frame, its rows and whether the picture comes before the captions.
#pragma once

#include "common/screen.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

struct PhraseRow {
    std::string recording; ///< spoken on a click
    std::string picture;   ///< loaded into the frame
    /// One text per slot label, in slot order; empty where the row has nothing for that slot.
    std::vector<std::string> captions;
};

/// The captions of a board that writes a phrase word by word, each word's gloss in the slot as many places
/// further on, and one more text after them (a sentence, a hint).
std::vector<std::string> wordsAndGlosses(std::span<const std::string_view> words,
                                         std::span<const std::string_view> glosses, std::string_view last);

/// Whether a click loads the picture after the captions or before them; the result is the same.
enum class PictureStep { AfterCaptions, BeforeCaptions };

struct PhraseBoardConfig {
    std::string id;
    std::string parent;     ///< the course menu the BackButton shows
    std::string backButton; ///< the close button's control
    std::string frame;      ///< the picture frame
    std::vector<std::string> slots;
    PictureStep picture = PictureStep::AfterCaptions;
};

class PhraseBoard : public Screen {
  public:
    explicit PhraseBoard(PhraseBoardConfig config);
    void load() override;

    const PhraseBoardConfig& config() const { return config_; }

  protected:
    /// The button speaks and shows `row`; a row without one caption per slot is a programming error.
    void addPhraseButton(const std::string& button, PhraseRow row);

  private:
    void showPhrase(const PhraseRow& row);

    PhraseBoardConfig config_;
};

} // namespace zarnavel
