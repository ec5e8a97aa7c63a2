// ExplanationBook: a short book of pre-drawn grammar pages, turned one by one with a back and a next button,
// with talking mouths laid on each page beside its English examples. A mouth click plays that example and
// flaps the mouth for about a second; a click during the flap joins it where it is.
#pragma once

#include "art/page_keys.h"
#include "lessons/picture/mouth_flap.h"

#include <map>
#include <string>
#include <vector>

namespace zarnavel {

/// What a mouth plays. In a numbered book, recording `number` of the page folder; in the others, `onPage`
/// while page `page` is shown and `elsewhere` on every other page.
struct MouthSound {
    int number = 0;
    int page = 0;
    std::string onPage;
    std::string elsewhere;
};

/// A mouth button, 41 by 41, at its place on the screen.
struct BookMouth {
    int left = 0, top = 0;
    MouthSound sound;
};

/// Which mouths a page turn gives the open mouth again.
enum class PageReopens { EveryMouth, FirstMouth };

struct BookConfig {
    std::string id;
    std::string backTarget;
    std::string pageFolder;              ///< "\\besetumei\\": page k is k.jpg there
    std::vector<BookMouth> mouths;       ///< Image5 onwards
    std::vector<std::vector<int>> pages; ///< the mouths (5 for Image5) shown on each page; page k at k - 1
    bool numbered = false;               ///< recordings by number from the page folder
    bool mouthsShownAtDesign = false;
    bool loadShowsFirstPage = false; ///< the load step sets every mouth's visibility for page 1
    PageReopens reopens = PageReopens::EveryMouth;
    bool pageBorder = false;
    /// What each page writes besides the examples beside its mouths, in page pixels; page k at k - 1.
    std::vector<std::vector<art::PageLine>> notes;
    /// The English of every recording the mouths play, by its path.
    std::map<std::string, std::string> said;

    int pageCount() const { return static_cast<int>(pages.size()); }
    int firstMouth() const { return 5; }
    int lastMouth() const { return 4 + static_cast<int>(mouths.size()); }
    const BookMouth& mouth(int n) const { return mouths.at(static_cast<size_t>(n - firstMouth())); }
    bool shows(int page, int n) const;
    /// The recording that mouth n plays while `page` is shown.
    std::string recording(int n, int page) const;
};

/// A row of a numbered book's mouth table: the page that shows the mouth, its place and its recording.
struct NumberedMouth {
    int page = 0, left = 0, top = 0, number = 0;
};
/// A numbered book's mouths, Image5 onwards in the table's order, and its page table of `pageCount` pages.
void setNumberedMouths(BookConfig& book, int pageCount, const std::vector<NumberedMouth>& table);
/// A numbered book's recordings: what recording k of its page folder says, at k - 1.
void setRecordings(BookConfig& book, const std::vector<std::string>& texts);

/// The art key of a page: its notes, and beside each of its mouths the English that mouth says there.
std::string bookPageKey(const BookConfig& book, int page);

std::string mouthName(int n);

class ExplanationBook : public Screen {
  public:
    explicit ExplanationBook(BookConfig config);
    ScreenDesign design() const override;
    void load() override;

  private:
    void turnPage(bool forward);
    void pageLayout();
    void clickMouth(int n);
    void playMouthSound();
    Control* talkingControl() const;

    BookConfig config_;
    int pageNumber = 1;
    int talkingMouth = 0;
    int mouthFrame = 0;
    int soundNumber = 0;
    MouthFlap mouth;
};

} // namespace zarnavel
