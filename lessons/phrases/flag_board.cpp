/*
 * Drives a phrase board from one table in which each row holds both what a click plays and writes
 * and where its button and fixed caption stand. The constructor registers the click content by
 * button name, and design() builds the controls under the same names, so the numbering has to stay
 * the same in both. Labels 1 to 21 are slots that a click rewrites; the labels after them hold the
 * fixed captions and are left out of the configuration.
 */
#include "lessons/phrases/flag_board.h"

#include "art/keys.h"
#include "lessons/charts/star_press.h"
#include "lessons/phrases/flag_commands.h"

namespace zarnavel {
namespace {

// Ten words make two lines of five columns. The lefts and widths go together: the first column
// ends at 376 + 121 = 497, before the second starts at 512.
constexpr int kWordsPerRow = 5;
constexpr std::array<int, kWordsPerRow> kSlotLefts{376, 512, 640, 768, 888};
constexpr std::array<int, kWordsPerRow> kSlotWidths{121, 113, 113, 105, 105};

// Each button's row: its recording and picture in \hata\ (0: the star), its words and their glosses (slot k
// + 10 under word k), the hint, where the button stands and its fixed caption.
struct FlagBoardRow {
    // Recording and picture are numbered separately: the first row plays 17 but shows 5, and two
    // rows may share a picture.
    int recording;
    int picture;
    // Entries that a row leaves out are empty, so a short command still has a caption for each of
    // the ten word slots.
    std::array<std::string_view, FlagBoard::kWords> words;
    std::array<std::string_view, FlagBoard::kWords> glosses;
    std::string_view hint;
    // Only the corner is kept, because design() gives every button the same size of 81 by 81.
    struct {
        int left, top;
    } button;
    Rect meaning;
    std::string_view meaningCaption;
};

// The position in the table is the button number: the first row belongs to Image1 and the
// fourteenth to Image14. Moving a row therefore moves its recording, words and caption to another
// control name.
constexpr std::array<FlagBoardRow, FlagBoard::kButtons> kRows{{
    {17,
     5,
     {"Raise."},
     {"あげろ"},
     "さいしょにくると、「あげる」が「あげろ」になる。",
     {32, 368},
     {128, 416, 97, 33},
     "あげろ"},
    {18,
     6,
     {"Down."},
     {"さげろ"},
     "さいしょにくると、「さげる」が「さげろ」になる。",
     {304, 376},
     {400, 424, 89, 33},
     "さげろ"},
    {19,
     7,
     {"Don't", "raise."},
     {"するな", "あげる"},
     "さいしょにDon'tがつくと、「～するな。」になる。",
     {560, 376},
     {656, 416, 105, 33},
     "あげるな"},
    {20,
     8,
     {"Don't", "down."},
     {"するな", "さげる"},
     "さいしょにDon'tがつくと、「～するな。」になる。",
     {800, 376},
     {896, 392, 81, 49},
     "さげるな"},
    {21, 5, {"red", "flag"}, {"あかい", "はた"}, "", {32, 464}, {128, 504, 113, 41}, "あかはた"},
    {22, 8, {"white", "flag"}, {"しろい", "はた"}, "", {304, 472}, {400, 520, 89, 33}, "しろはた"},
    {23,
     9,
     {"both", "flags"},
     {"りょうほうの", "はた"},
     "はたが２つあるから「flags」とｓがつく。",
     {560, 472},
     {656, 496, 129, 57},
     "りょうほうのはた"},
    {24, 0, {"and"}, {"そして"}, "", {800, 472}, {896, 496, 89, 33}, "そして"},
    {1,
     3,
     {"Raise", "your", "red", "flag."},
     {"あげろ", "あなたの", "あかい", "はたを"},
     "しろはたをあげているときは、しろはたはそのままあげる。",
     {32, 560},
     {128, 592, 129, 57},
     "あかはたをあげろ。"},
    {5,
     1,
     {"Down", "your", "white", "flag."},
     {"さげろ", "あなたの", "しろい", "はたを"},
     "あかはたをあげているときは、あかはたはそのままあげる。",
     {304, 568},
     {408, 592, 89, 57},
     "しろはたをさげろ。"},
    {7,
     1,
     {"Don't", "raise", "your", "red", "flag."},
     {"するな", "あげる", "あなたの", "あかい", "はたを"},
     "",
     {560, 568},
     {656, 600, 129, 49},
     "あかはたをあげるな。"},
    {12,
     4,
     {"Don't", "down", "your", "both", "flags."},
     {"するな", "さげる", "あなたの", "りょうほうの", "はたを"},
     "",
     {800, 568},
     {896, 560, 97, 81},
     "りょうほうのはたをさげるな。"},
    {13,
     2,
     {"Don't", "raise", "your", "red", "flag", "and", "raise", "your", "white", "flag."},
     {"するな", "あげる", "あなたの", "あかい", "はたを", "そして", "あげろ", "あなたの", "しろい", "はたを"},
     "",
     {32, 656},
     {128, 688, 313, 57},
     "あかはたをあげるな。\u3000\u3000\u3000\u3000\u3000そして、しろはたをあげろ。"},
    {15,
     4,
     {"Don't", "down", "your", "red", "flag", "and", "raise", "your", "white", "flag."},
     {"するな", "さげる", "あなたの", "あかい", "はたを", "そして", "あげろ", "あなたの", "しろい", "はたを"},
     "",
     {560, 664},
     {656, 696, 289, 57},
     "あかはたをさげるな。\u3000\u3000\u3000\u3000そして、しろはたをあげろ。"},
}};

std::string button(int n) {
    return "Image" + std::to_string(n);
}

std::string slot(int n) {
    return "Label" + std::to_string(n);
}

// Gives the file shown in the frame after a click, while artOf() gives the drawing on the button.
// Both treat picture 0 as the star and must change together, since flagPictureArt() throws on 0.
std::string pictureOf(const FlagBoardRow& row) {
    return row.picture == 0 ? std::string(kStarPicture) : flagPicture(row.picture);
}

std::string artOf(const FlagBoardRow& row) {
    return row.picture == 0 ? art::star(true) : flagPictureArt(row.picture);
}

PhraseBoardConfig boardConfig() {
    PhraseBoardConfig config{.id = "はたあげせつめい",
                             .parent = "えいご",
                             .backButton = "Image16",
                             .frame = "Image15",
                             .picture = PictureStep::BeforeCaptions};
    // Slot order must match the order of the captions: ten words, ten glosses, then the hint.
    for (int n = 1; n <= FlagBoard::kSlots; ++n)
        config.slots.push_back(slot(n));
    return config;
}

} // namespace

FlagBoard::FlagBoard() : PhraseBoard(boardConfig()) {
    // Button 1, for instance, gets recording 17, picture 5, "Raise." with its gloss in the first
    // column, and the hint in the last slot.
    for (int n = 1; n <= kButtons; ++n) {
        const FlagBoardRow& row = kRows[static_cast<size_t>(n - 1)];
        PhraseRow phrase{.recording = flagRecording(row.recording),
                         .picture = pictureOf(row),
                         .captions = wordsAndGlosses(row.words, row.glosses, row.hint)};
        addPhraseButton(button(n), std::move(phrase));
    }
}

ScreenDesign FlagBoard::design() const {
    std::vector<ControlDesign> rows{Image("Image16", 944, 8, 65, 65).pic(art::closeFace()).hand()};
    // The word rows at tops 128 and 232, the glosses under them at 176 and 280: a command's words read as
    // one sentence, and so do their glosses.
    for (int n = 1; n <= 2 * kWords; ++n) {
        bool gloss = n > kWords;
        int k = (n - 1) % kWords, line = k / kWordsPerRow, column = k % kWordsPerRow;
        int top = (line == 0 ? 128 : 232) + (gloss ? 48 : 0);
        ControlDesign label = Label(slot(n), kSlotLefts[static_cast<size_t>(column)], top,
                                    kSlotWidths[static_cast<size_t>(column)], gloss ? 25 : 49)
                                  .back(kCaptionText)
                                  .inSentence(gloss ? "glosses" : "words");
        rows.push_back(gloss ? label.size(18).fore(kCyan) : label.size(36));
    }
    rows.push_back(Label(slot(kSlots), 48, 320, 961, 25).size(18).centered().fore(kGreen).back(kCaptionText));
    for (int n = 1; n <= kButtons; ++n) {
        const FlagBoardRow& row = kRows[static_cast<size_t>(n - 1)];
        const Rect& r = row.meaning;
        // Caption labels are numbered on from the last slot, so button 1 has Label22 and button 14
        // has Label35.
        rows.push_back(
            Label(slot(kSlots + n), r).text(std::string(row.meaningCaption)).size(18).fore(kWindowText));
        rows.push_back(Image(button(n), row.button.left, row.button.top, 81, 81).pic(artOf(row)).hand());
    }
    // The frame has a border but no picture of its own in the design; its name must match the one
    // in boardConfig().
    rows.push_back(Image("Image15", 96, 32, 241, 249).bordered());
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

} // namespace zarnavel
