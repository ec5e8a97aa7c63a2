// What the books say and show: each mouth's place and recording on each of its pages, the page pictures with
// the examples beside the mouths, and every file the books load described in the pack.
#include "art/key_format.h"
#include "lessons/explanation/explanation_assets.h"
#include "lessons/explanation/tests/book_fixture.h"
#include "lessons/sentences/sentences_assets.h"
#include "shell/shared_assets.h"

#include <map>
#include <set>

namespace zarnavel::testing {
namespace {

class BookContent : public BookFixture, public ::testing::Test {
  protected:
    // The books load files described in three places: the shared pictures and sounds, the sentence
    // folders and the books' own folders. The pack needs all three sets before entry() can find
    // every path.
    BookContent() {
        addSharedAssets(pack);
        addSentenceAssets(pack);
        addExplanationAssets(pack);
    }
    // Throws with the path in the message, so a missing entry stops the test by name and no null
    // pointer is read.
    const assets::Entry& entry(const std::string& path) const {
        const assets::Entry* e = pack.find(path);
        if (!e) throw std::runtime_error("no entry " + path);
        return *e;
    }
    /// Walks every page of the open book, clicking each of its mouths; calls `heard` with each mouth, its
    /// page and the file it played.
    template <class F> void walk(int pages, int last, F heard) {
        // The book must stand on page 1 when the walk begins, and it is left on its last page. The
        // log is emptied before each click, so the one sound found there belongs to that mouth. A
        // failed assertion ends the walk early but not the calling test, which is why callers also
        // count what they heard.
        for (int page = 1; page <= pages; ++page) {
            for (int n : shownMouths(last)) {
                h.clearLog();
                h.click(mouth(n));
                ASSERT_EQ(h.played().size(), 1u);
                heard(n, page, h.played().front());
            }
            if (page < pages) next();
        }
    }
    assets::Catalogue pack;
};

std::string file(const char* folder, int k) {
    return std::string(folder) + std::to_string(k) + ".wav";
}

TEST_F(BookContent, EachMouthOfTheBeVerbBookPlaysThePagesRecording) {
    // The recording of each mouth on the first and on the second page that shows it.
    const std::map<int, std::pair<std::string, std::string>> recordings{
        {5, {"\\be-1\\1.wav", "\\be-1\\55.wav"}},
        {6, {"\\be-1\\9.wav", "\\be-1\\63.wav"}},
        {7, {"\\be-2\\5.wav", "\\be-2\\59.wav"}},
        {8, {"\\be-1\\21.wav", "\\be-1\\75.wav"}},
        {9, {"\\be-2\\27.wav", "\\be-2\\81.wav"}},
        {10, {"\\be-1\\28.wav", "\\be-2\\32.wav"}},
        {11, {"\\be-2\\82.wav", "\\be-2\\90.wav"}},
        {12, {"\\be-2\\83.wav", "\\be-2\\91.wav"}},
        {13, {"\\be-1\\36.wav", "\\be-1\\48.wav"}},
        {14, {"\\be-2\\84.wav", "\\be-2\\90.wav"}},
        {15, {"\\be-2\\85.wav", "\\be-2\\91.wav"}},
        {16, {"\\be-2\\54.wav", ""}},
        {17, {"\\be-2\\92.wav", ""}},
        {18, {"\\be-2\\93.wav", ""}},
    };
    enter("ビーせつめい");
    int clicks = 0;
    walk(8, 18, [&](int n, int page, const std::string& played) {
        SCOPED_TRACE(std::to_string(n) + " on page " + std::to_string(page));
        const auto& [first, second] = recordings.at(n);
        // Mouths 5 to 9 are heard on pages 2 and 8, 10 to 15 on pages 4 and 5, and 16 to 18 on
        // page 6 alone, so pages 2, 4 and 6 are the first showings.
        EXPECT_EQ(played, page == 2 || page == 4 || page == 6 ? first : second);
        ++clicks;
    });
    // The mouths of pages 2, 4, 5, 6 and 8, 25 clicks in all; a walk cut short would miss this
    // number.
    EXPECT_EQ(clicks, 5 + 6 + 6 + 3 + 5);
}

TEST_F(BookContent, EachMouthOfTheNumberedBooksPlaysItsOwnRecordingFromTheBooksFolder) {
    struct Case {
        const char* id;
        const char* folder;
        int pages, last;
        int (*number)(int n);
    };
    // A recording shared by two neighbouring mouths moves the offset by one. Image6 gives 6 - 4 =
    // 2 and Image7 gives 7 - 5 = 2; Image20 and Image21 both give 15, and Image28 gives 22.
    for (const Case& c : {Case{"いっぱんせつめい", "\\ipsetumei\\", 11, 28,
                               [](int n) { return n - (n <= 6    ? 4
                                                       : n <= 20 ? 5
                                                                 : 6); }},
                          Case{"なにどこせつめい", "\\whsetumei\\", 10, 54, [](int n) {
                                   // Here the shared ones are 9 (Image13 and Image14) and 12
                                   // (Image17 and Image18), so Image54 plays 54 - 6 = 48.
                                   return n - (n <= 13 ? 4 : n <= 17 ? 5 : 6);
                               }}}) {
        SCOPED_TRACE(c.id);
        enter(c.id);
        std::set<int> mouths;
        std::set<std::string> files;
        walk(c.pages, c.last, [&](int n, int page, const std::string& played) {
            EXPECT_EQ(played, file(c.folder, c.number(n))) << n << " on page " << page;
            mouths.insert(n);
            files.insert(played);
        });
        // Mouth numbers begin at 5, so last - 4 of them exist: 50 for last 54. Two shared
        // recordings leave 48 files.
        EXPECT_EQ(mouths.size(), static_cast<size_t>(c.last - 4)) << "every mouth on its page";
        EXPECT_EQ(files.size(), static_cast<size_t>(c.last - 6)) << "two recordings serve two mouths each";
        h.click("Image1");
    }
}

TEST_F(BookContent, MouthsStandAtTheirPlaces) {
    struct Place {
        const char* book;
        int mouth;
        Rect rect;
    };
    for (const Place& p :
         {Place{"ビーせつめい", 5, {32, 48, 41, 41}}, Place{"ビーせつめい", 12, {472, 144, 41, 41}},
          Place{"ビーせつめい", 18, {472, 240, 41, 41}}, Place{"いっぱんせつめい", 9, {136, 352, 41, 41}},
          Place{"いっぱんせつめい", 27, {88, 360, 41, 41}}, Place{"なにどこせつめい", 11, {448, 328, 41, 41}},
          Place{"なにどこせつめい", 40, {480, 168, 41, 41}},
          Place{"なにどこせつめい", 54, {80, 584, 41, 41}}}) {
        SCOPED_TRACE(std::string(p.book) + " " + std::to_string(p.mouth));
        enter(p.book);
        // The place can be read while the mouth is hidden: Image54 belongs to page 10, and the
        // book is still on page 1.
        EXPECT_EQ(h.rect(mouth(p.mouth)), p.rect);
    }
}

TEST_F(BookContent, EachPageWritesBesideEachMouthWhatItsRecordingSays) {
    for (const BookConfig& book : explanationBooks()) {
        SCOPED_TRACE(book.id);
        for (int page = 1; page <= book.pageCount(); ++page) {
            SCOPED_TRACE(page);
            const assets::Entry& picture = entry(book.pageFolder + std::to_string(page) + ".jpg");
            EXPECT_EQ(picture.width, 913);
            EXPECT_EQ(picture.height, 681);
            art::detail::KeyFields fields(picture.artKey);
            // The page's art key starts with three fields of its own; then each written line takes
            // six, with x and y first and the text last. The bound i + 6 keeps the search to whole
            // groups.
            auto writes = [&](int x, int y, const std::string& text) {
                for (size_t i = 3; i + 6 <= fields.size(); i += 6)
                    if (fields.number(i, -1) == x && fields.number(i + 1, -1) == y &&
                        fields.text(i + 5) == text)
                        return true;
                return false;
            };
            // A mouth that stands on two pages is checked on both, each time against the recording
            // it plays on that page.
            for (int n : book.pages[static_cast<size_t>(page - 1)]) {
                const BookMouth& m = book.mouth(n);
                const assets::Entry& said = entry(book.recording(n, page));
                // The same sums as exampleLeft and exampleMiddle: a mouth at (112, 192) has its
                // example at (147, 204). Written out here, they also catch a change in those
                // helpers.
                EXPECT_TRUE(writes(m.left - 16 + 51, m.top - 8 + 20, said.text)) << n << ": " << said.text;
            }
        }
    }
}

TEST_F(BookContent, TheDesignedPageIsTheFirstPageFileAndEveryFileABookLoadsIsInThePack) {
    for (const BookCase& b : kBooks) {
        SCOPED_TRACE(b.id);
        enter(b.id);
        // The design face carries the whole art key, so equal strings mean that page 1 looks the
        // same at entry and when it is later loaded from its file.
        EXPECT_EQ(h.picture("Image2"), "design:" + entry(b.folder + std::string("1.jpg")).artKey);
        walk(b.pages, b.lastMouth, [](int, int, const std::string&) {});
        // The walk ended on the last page, where Image4 is hidden. Image3 is therefore pressed
        // first, and one step back brings Image4 into view for its own press.
        h.press("Image3");
        h.releaseAt(990, 400);
        back();
        h.press("Image4");
        h.releaseAt(990, 400);
        h.press("Image1");
        h.release("Image1");
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
    }
}

TEST_F(BookContent, TheNumberedBooksRecordingsSayTheirExamplesInThePlainVoice) {
    struct Said {
        const char* file;
        const char* text;
    };
    for (const Said& s :
         {Said{"\\ipsetumei\\1.wav", "I play baseball after school."},
          Said{"\\ipsetumei\\2.wav", "You play tennis after school."},
          Said{"\\ipsetumei\\4.wav", "Yes, I do. No, I don't."},
          Said{"\\ipsetumei\\15.wav", "Hana plays the piano after school."},
          Said{"\\ipsetumei\\22.wav", "Daniel doesn't speak English."}, Said{"\\whsetumei\\1.wav", "What"},
          Said{"\\whsetumei\\7.wav", "How"}, Said{"\\whsetumei\\9.wav", "What is this?"},
          Said{"\\whsetumei\\12.wav", "Where is your bag?"},
          Said{"\\whsetumei\\48.wav", "She plays the violin."}}) {
        const assets::Entry& e = entry(s.file);
        EXPECT_EQ(e.kind, assets::EntryKind::English) << s.file;
        EXPECT_EQ(e.text, s.text) << s.file;
        EXPECT_EQ(e.speaker, assets::Speaker::Narrator) << s.file;
    }
    // The numbers just past the last recordings, 22 and 48, must have no entry, and the be-verb
    // book has none in its own folder.
    EXPECT_EQ(pack.find("\\ipsetumei\\23.wav"), nullptr);
    EXPECT_EQ(pack.find("\\whsetumei\\49.wav"), nullptr);
    EXPECT_EQ(pack.find("\\besetumei\\1.wav"), nullptr);
    // The be-verb book's recordings are the sentence folders', described by the sentence lessons alone.
    assets::Catalogue own;
    addExplanationAssets(own);
    // In the full pack this path is found through addSentenceAssets, so only a catalogue filled by
    // addExplanationAssets alone can show who describes it.
    EXPECT_EQ(own.find("\\be-1\\1.wav"), nullptr);
}

} // namespace
} // namespace zarnavel::testing
