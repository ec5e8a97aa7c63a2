/*
 * Keeps six rows of pictures that grow by one item per click, with a phrase, its Japanese and a
 * grammar note above them. addItem does the main work: it raises the row's count, fills the next
 * slot, sets the three labels and plays the first recording. For two or more items it also arms
 * Timer1, whose playPlural reads lastRow to finish the phrase. The labels and the timer are shared
 * by all rows, so they follow the latest accepted add.
 */
#include "lessons/counting/counting_board.h"

#include "art/keys.h"
#include "lessons/counting/count_nouns.h"

namespace zarnavel {
namespace {

// The rabbit's one item carries a hint on how rabbits are counted; the other nouns' is the phrase itself.
constexpr std::string_view kOneRabbit = "１わのうさぎ（うさぎは、１わ・２わとかぞえる。）";

struct GrammarNotes {
    std::string_view singular, plural;
};

// Entry n - 1 belongs to noun n, so the order must match kCountNoun.
constexpr std::array<GrammarNotes, kCountNouns> kNotes{{
    {"「１わの～」は「a」をつける。", "２わよりおおいときは、「rabbit」に「s」をつけて「rabbits」になる。"},
    {"「１さつの～」は「a」をつける。", "２さつよりおおいときは「book」に「s」をつけて「books」になる。"},
    {"「１ぽんの～」は「a」をつける。",
     "２ほんよりおおいときは、「carrot」に「s」をつけて「carrots」になる。"},
    {"「a,i,u,e,o」ではじまるものは「１つの～」は「a」ではなく「an」をつける。",
     "２こよりおおいときは、「apple」に「s」をつけて「apples」になる。"},
    {"「１つの～」は「a」をつける。", "２こよりおおいときは、「candy」が「candies」になる。"},
    {"「１ぴきの～」は「a」をつける。", "２ひきよりおおいときは、「mouse」が「mice」になる。"},
}};

// The numbers carry on from the slots: slots end at 60, the add buttons are Image61 to Image66,
// the reset buttons Image67 to Image72, and Image73 is the back button.
std::string addButton(int n) {
    return "Image" + std::to_string(60 + n);
}
std::string resetButton(int n) {
    return "Image" + std::to_string(66 + n);
}

// The board's own path texts for the add buttons' faces end in a space, which the path drops.
std::string boardFace(std::string_view picture) {
    return std::string(picture) + " ";
}

} // namespace

// Ten numbers per row: slot 4 of row 3 is 10 * 2 + 4 = Image24. The other slots keep the default
// index -1, which means no control array, so callers must pass on the index as well as the name.
TileRef CountingBoard::slot(int n, int j) {
    int number = 10 * (n - 1) + j;
    if (number == 1) return {"Image1", 0};
    return {"Image" + std::to_string(number)};
}

CountingBoard::CountingBoard() : Screen("いくつ") {
    for (int n = 1; n <= kCountNouns; ++n) {
        addPictureButton(addButton(n), boardFace(countNoun(n).buttonPicture));
        onClick(addButton(n), [this, n] { addItem(n); });
        addPictureButton(resetButton(n), "\\hako\\reset.jpg");
        onClick(resetButton(n), [this, n] { clearRow(n); });
    }
    addBackButton("Image73", "かず", {.stopWord = "close"});
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { playPlural(); });
}

ScreenDesign CountingBoard::design() const {
    std::vector<ControlDesign> rows{
        Label("Label1", 160, 64, 553, 73).size(48).centered().bordered().back(kCaptionText),
        Label("Label2", 160, 152, 545, 33).size(18).centered().back(kCaptionText).fore(kCyan),
        Label("Label3", 728, 96, 257, 97).size(20.25).back(kWhite).fore(kGreen),
    };
    for (int n = 1; n <= kCountNouns; ++n) {
        int top = 88 * (n - 1);
        rows.push_back(Image(addButton(n), 16, 224 + top, 129, 65).pic(countNounFace(n)).hand());
        for (int j = 1; j <= kMaxCount; ++j) {
            TileRef s = slot(n, j);
            rows.push_back(Image(s.name, 160 + 72 * (j - 1), 216 + top, 73, 73).at(s.index));
        }
        rows.push_back(Image(resetButton(n), 896, 240 + top, 97, 49).pic(art::resetFace()).hand());
    }
    rows.push_back(Image("Image73", 944, 8, 65, 65).pic(art::closeFace()).hand());
    rows.push_back(Timer("Timer1", 600, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void CountingBoard::load() {
    playEntrySound("\\ongen\\top.wav");
    lastRow = 0;
    rowCount.fill(0);
}

void CountingBoard::addItem(int n) {
    const CountNoun& noun = countNoun(n);
    showPicture(image(addButton(n)), boardFace(noun.buttonPicture));
    int& count = rowCount[static_cast<size_t>(n - 1)];
    // A full row only gets its button face back; the labels, lastRow and Timer1 stay as they were.
    if (count >= kMaxCount) return;
    lastRow = n;
    // count refers into rowCount, so this stores the new total and also gives the slot to fill.
    int k = ++count;
    // One item has no plural to follow: a plural still due from an earlier add is dropped. For more, a
    // countdown already running goes on.
    timer("Timer1").setEnabled(k != 1);
    TileRef s = slot(n, k);
    showPicture(image(s.name, s.index), noun.itemPicture);
    const GrammarNotes& notes = kNotes[static_cast<size_t>(n - 1)];
    label("Label1").setCaption(countedPhrase(n, k));
    label("Label2").setCaption(k == 1 && n == 1 ? std::string(kOneRabbit)
                                                : japaneseCountedPhrase(n, k, true));
    label("Label3").setCaption(std::string(k == 1 ? notes.singular : notes.plural));
    // The singular recording already holds the whole phrase, such as "a rabbit". From two on, only
    // the number plays here and Timer1 adds the plural.
    playSound(k == 1 ? noun.singularSound : countWord(k).numberSound);
}

// Empties the labels even when they describe another row, since there is only one set.
void CountingBoard::clearRow(int n) {
    showPicture(image(resetButton(n)), "\\hako\\reset.jpg");
    for (int j = 1; j <= kMaxCount; ++j) {
        TileRef s = slot(n, j);
        clearPicture(image(s.name, s.index));
    }
    rowCount[static_cast<size_t>(n - 1)] = 0;
    for (const char* name : {"Label1", "Label2", "Label3"})
        label(name).setCaption("");
}

// Speaks for the row of the latest add, even if an earlier row started the countdown. addItem sets
// lastRow before it enables Timer1; with 0, countNoun would throw.
void CountingBoard::playPlural() {
    playSound(countNoun(lastRow).pluralSound);
}

} // namespace zarnavel
