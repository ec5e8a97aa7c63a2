// The word boards' files: a picture and a recording for every word, phrase recordings, button faces, and a
// tile drawn as its file.
#include "assets/catalogue.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/picture/tests/board_fixture.h"

namespace zarnavel::testing {
namespace {

// Checks the picture catalogue against the word boards that use it. The fixture fills a catalogue
// of its own, and the tests look paths up in it for kind, size, speaker and spoken text. The last
// test also opens each board, clicks its tiles and takes the file each click asks for, so that a
// tile's design and its file are shown to have the same art key. The pressed and plain faces of
// the buttons are compared in the same way.
class WordBoardAssetsTest : public BoardTest {
  protected:
    WordBoardAssetsTest() { addPictureAssets(catalogue); }

    // An uncatalogued path throws with the path in the message, which GoogleTest reports as a
    // failure of that test, instead of dereferencing null.
    const assets::Entry& entry(const std::string& path) const {
        const assets::Entry* e = catalogue.find(path);
        if (!e) throw std::logic_error("not catalogued: " + path);
        return *e;
    }

    // Constructed before the constructor's body fills it, and new for each test, because
    // GoogleTest makes a fresh fixture object every time.
    assets::Catalogue catalogue;
};

TEST_F(WordBoardAssetsTest, EveryFileIsAPictureAndARecording) {
    struct Folder {
        const char* folder;
        int files, width, height;
    };
    for (const Folder& f : {Folder{"\\mono\\", 24, 257, 257}, Folder{"\\tabemono\\", 26, 257, 257},
                            Folder{"\\doubutu\\", 26, 257, 257}, Folder{"\\day\\", 23, 241, 241},
                            Folder{"\\dousuru\\", 45, 265, 257}, Folder{"\\naniga\\", 28, 241, 241},
                            Folder{"\\sonota\\", 47, 241, 241}}) {
        for (int n = 1; n <= f.files; ++n) {
            SCOPED_TRACE(numberedFile(f.folder, n, ""));
            const assets::Entry& picture = entry(numberedFile(f.folder, n, ".jpg"));
            EXPECT_EQ(picture.kind, assets::EntryKind::Picture);
            EXPECT_EQ(picture.width, f.width);
            EXPECT_EQ(picture.height, f.height);
            const assets::Entry& recording = entry(numberedFile(f.folder, n, ".wav"));
            EXPECT_EQ(recording.kind, assets::EntryKind::English);
            EXPECT_EQ(recording.speaker, assets::Speaker::Narrator);
        }
        // The number after the last picture must have no recording, which makes the counts exact.
        // The day folder is the exception: its 23 pictures are followed by phrase recordings 24 to
        // 46.
        EXPECT_EQ(catalogue.find(numberedFile(f.folder, f.files + 1, ".wav")) != nullptr,
                  std::string(f.folder) == "\\day\\");
    }
}

TEST_F(WordBoardAssetsTest, TheRecordingsSayTheWordsAndPhrases) {
    struct Said {
        const char* path;
        const char* text;
    };
    for (const Said& s :
         {Said{"\\mono\\4.wav", "pencil case"}, Said{"\\tabemono\\24.wav", "coffee"},
          Said{"\\sonota\\12.wav", "junior high school"}, Said{"\\sonota\\27.wav", "after"},
          Said{"\\day\\24.wav", "on Sunday"}, Said{"\\day\\46.wav", "in winter"},
          Said{"\\dousuru\\43.wav", "swim at swimming school"}, Said{"\\naniga\\26.wav", "I am ..."},
          Said{"\\naniga\\21.wav", "my book"}, Said{"\\doubutu\\20.wav", "grandfather"}})
        EXPECT_EQ(entry(s.path).text, s.text) << s.path;
    for (int n = 24; n <= 46; ++n)
        EXPECT_EQ(catalogue.find(numberedFile("\\day\\", n, ".jpg")), nullptr)
            << "a phrase keeps the word's picture";
}

TEST_F(WordBoardAssetsTest, EveryTileIsDrawnAsItsFileAndEveryButtonAsItsFace) {
    struct Board {
        const char* id;
        const char* folder;
        int offset;
    };
    for (const Board& b : {Board{"もの", "\\mono\\", 0}, Board{"たべもの", "\\tabemono\\", 0},
                           Board{"どうぶつ", "\\doubutu\\", 0}, Board{"ようび", "\\day\\", 0},
                           Board{"どうする", "\\dousuru\\", 0}, Board{"なにが", "\\naniga\\", 0},
                           Board{"こと", "\\sonota\\", 0}, Board{"そのた", "\\sonota\\", 26}}) {
        harness.show(b.id);
        // A tile click loads its file into the big picture; the tile itself shows its design.
        for (const auto& control : harness.runtime().front()->window()->controls()) {
            // Visible images with a hand cursor are the candidates. Image28 is the back button,
            // and clicking it would close the board whose controls are being walked.
            if (control->kind() != Kind::Image || !control->handCursor() || !control->visible() ||
                control->name() == "Image28")
                continue;
            const std::string design = control->design().picture;
            // Emptied for each control, so that the first picture in the log below was asked for
            // by this click.
            harness.clearLog();
            harness.click(control->name());
            if (harness.picturesAsked().empty()) continue; // a phrase button before any word
            const std::string& file = harness.picturesAsked().front();
            // Pressed faces end in on.jpg, and a picture from another folder is not one of this
            // board's words; neither has a tile design to compare.
            if (file.ends_with("on.jpg") || !file.starts_with(b.folder)) continue;
            // Equal keys mean that the small tile and the big picture are the same drawing.
            EXPECT_EQ(entry(file).artKey, design) << b.id << " " << control->name();
        }
    }
    for (const char* face :
         {"\\day\\ni.jpg", "\\dousuru\\d1.jpg", "\\dousuru\\d2.jpg", "\\naniga\\tukai.jpg"}) {
        // The pressed key is the plain face's key behind a prefix, so a new plain face must bring
        // its pressed one along.
        EXPECT_EQ(entry(pressedPicture(face)).artKey, "pressed|" + entry(face).artKey) << face;
    }
    harness.show("どうする");
    EXPECT_EQ("design:" + entry("\\dousuru\\d2.jpg").artKey, harness.picture("Image17"));
    // The key alone says nothing about size, so the control's width is compared with the file's as
    // well.
    EXPECT_EQ(entry("\\dousuru\\d2.jpg").width, harness.rect("Image17").width);
    harness.show("ようび");
    EXPECT_EQ("design:" + entry("\\day\\ni.jpg").artKey, harness.picture("Image25"));
}

} // namespace
} // namespace zarnavel::testing
