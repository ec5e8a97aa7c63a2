/*
 * Fills a phrase board from one table of commands. The constructor turns each row into a
 * recording, a picture and seven captions and ties them to a button, while design() places the
 * same buttons and the labels that receive the captions. The two halves meet only through control
 * names, so button() and the "Label" numbers must agree in both. Command n uses row n - 1 here and
 * the same n in the shared command files.
 */
#include "lessons/phrases/command_board.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/phrases/classroom_commands.h"

#include <array>

namespace zarnavel {
namespace {

// Three words, three glosses and one sentence; a change here needs matching labels in design().
constexpr int kSlots = 7;

// Row n: the English words of slots 1 to 3, their glosses (slots 4 to 6) and the Japanese sentence (slot 7).
struct CommandRow {
    std::array<std::string_view, 3> words;
    std::array<std::string_view, 3> glosses;
    std::string_view sentence;
};

// Row order is command order, so it must follow the shared command table. A command with fewer
// than three words pads with empty strings, keeping the glosses under their own words. One row too
// many does not compile, but a missing one leaves an empty row at the end.
constexpr std::array<CommandRow, kCommandCount> kRows{{
    {{"Stand", "up.", ""}, {"たて", "うえに", ""}, "たちなさい。"},
    {{"Sit", "down.", ""}, {"すわれ", "したに", ""}, "すわりなさい。"},
    {{"Open", "your", "book."}, {"ひらけ", "あなたの", "   ほんを"}, "ほんをひらきなさい。"},
    {{"Close", "your", "book."}, {"とじろ", "あなたの", "   ほんを"}, "ほんをとじなさい。"},
    {{"Look", "at", "the board."}, {"みろ", "を", "   ボード"}, "ボードをみなさい。"},
    {{"Listen", "to", "the CD."}, {"きけ", "を", "  ＣＤ"}, "ＣＤをききなさい。"},
    {{"Raise", "your", "hand."}, {"あげろ", "あなたの", "   てを"}, "てをあげなさい。"},
    {{"Raise", "your", "both hands."},
     {"あげろ", "あなたの", "りょうほうの\u3000\u3000\u3000てを"},
     "りょうてをあげなさい。"},
    {{"Run.", "", ""}, {"はしれ", "", ""}, "はしりなさい。"},
    {{"Walk", "slowly.", ""}, {"あるけ", "ゆっくり", ""}, "ゆっくりあるきなさい。"},
    {{"Jump.", "", ""}, {"とべ", "", ""}, "とびなさい。"},
    {{"Dance.", "", ""}, {"おどれ", "", ""}, "おどりなさい。"},
    {{"Close", "your", "eyes."}, {"とじろ", "あなたの", "   めを"}, "めをとじなさい。"},
    {{"Open", "your", "eyes."}, {"ひらけ", "あなたの", "   めを"}, "めをひらきなさい。"},
    {{"Touch", "your", "head."}, {"さわれ", "あなたの", "   あたまを"}, "あたまをさわりなさい。"},
    {{"Touch", "your", "eyes."}, {"さわれ", "あなたの", "   めを"}, "めをさわりなさい。"},
    {{"Touch", "your", "mouth."}, {"さわれ", "あなたの", "   くちを"}, "くちをさわりなさい。"},
    {{"Touch", "your", "nose."}, {"さわれ", "あなたの", "   はなを"}, "はなをさわりなさい。"},
    {{"Touch", "your", "ears."}, {"さわれ", "あなたの", "   みみを"}, "みみをさわりなさい。"},
    {{"Come", "here.", ""}, {"こい", "ここに", ""}, "ここにきなさい。"},
    {{"Go", "away.", ""}, {"いけ", "むこうに", ""}, "むこうにいきなさい。"},
    {{"Be", "quiet.", ""}, {"なれ", "しずかに", ""}, "しずかにしなさい。"},
}};

std::string button(int n) {
    return "Image" + std::to_string(n);
}

// The buttons stand in three rows of 7, 8 and 7; the last one 8 pixels left of the step.
Rect buttonPlace(int n) {
    // For example, button 7 stands at left 80 + 128 * 6 = 848 and button 15 at 8 + 128 * 7 = 904.
    // Button 22 would come to 848 as well, but is set to 840.
    if (n <= 7) return {80 + 128 * (n - 1), 424, 97, 97};
    if (n <= 15) return {8 + 128 * (n - 8), 536, 97, 97};
    return {n == 22 ? 840 : 80 + 128 * (n - 16), 648, 97, 97};
}

PhraseBoardConfig boardConfig() {
    PhraseBoardConfig config{
        .id = "しなさい", .parent = "えいご", .backButton = "Image24", .frame = "Image23", .slots = {}};
    // The slots are listed in the order of the captions: Label1 to Label3 for words, Label4 to
    // Label6 for glosses, Label7 for the sentence.
    for (int n = 1; n <= kSlots; ++n)
        config.slots.push_back("Label" + std::to_string(n));
    return config;
}

} // namespace

CommandBoard::CommandBoard() : PhraseBoard(boardConfig()) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandRow& row = kRows[static_cast<size_t>(n - 1)];
        PhraseRow phrase{.recording = numberedFile(kCommandFolder, n, ".wav"),
                         .picture = numberedFile(kCommandFolder, n, ".jpg"),
                         .captions = wordsAndGlosses(row.words, row.glosses, row.sentence)};
        addPhraseButton(button(n), std::move(phrase));
    }
}

// The word labels run from 304 to 377 and the glosses start at 368, an overlap of 9 pixels.
// Image23 starts with the waiting face and is the frame named in boardConfig().
ScreenDesign CommandBoard::design() const {
    // Each gloss lies over the foot of its word's label, so the Japanese shows whole. The words of a command
    // read as one sentence, and so do their glosses.
    std::vector<ControlDesign> rows{
        Image("Image24", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Label("Label4", 248, 368, 225, 33).size(21.75).centered().fore(kCyan).inSentence("glosses"),
        Label("Label5", 488, 368, 169, 33).size(21.75).centered().fore(kCyan).inSentence("glosses"),
        Label("Label6", 672, 368, 281, 33).size(21.75).fore(kCyan).inSentence("glosses"),
        Label("Label1", 256, 304, 217, 73).size(48).centered().fore(kWindowText).inSentence("command"),
        Label("Label2", 488, 304, 169, 73).size(48).centered().fore(kWindowText).inSentence("command"),
        Label("Label3", 672, 304, 337, 73).size(48).fore(kWindowText).inSentence("command"),
        Label("Label7", 488, 240, 489, 41).size(27.75).fore(kGreen),
        Image("Image23", 136, 8, 281, 281).pic(commandWaitingFace()),
    };
    // Each tile shows the art that its command's picture file is registered with, so the button
    // and the frame agree.
    for (int n = 1; n <= kCommandCount; ++n) {
        Rect r = buttonPlace(n);
        rows.push_back(Image(button(n), r).pic(commandPicture(n)).hand());
    }
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

} // namespace zarnavel
