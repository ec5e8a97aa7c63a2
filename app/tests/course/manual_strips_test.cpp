// The manual's explanation strips say what their lessons do: the English that a strip quotes is English its
// lesson shows, and the strip of a sentence lesson names a sentence and the question that the lesson's
// question button makes of it.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "art/key_format.h"
#include "host/headless/harness.h"
#include "lessons/sentences/sentence_transformer.h"
#include "shell/manual_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

// Quotes and lessons are compared word for word: "Yes, I am." is the lesson's "Yes,I am.", "What" its word
// label "what".
std::string comparable(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The English a strip quotes: its runs of Latin letters with their spaces and punctuation, apart wherever
// Japanese text or an ellipsis stands between them ("He plays … の s" quotes "He plays" and "s").
std::vector<std::string> quotedEnglish(std::string_view strip) {
    std::vector<std::string> runs;
    std::string run;
    auto end = [&] {
        const auto first = run.find_first_not_of(' ');
        if (std::ranges::any_of(run, [](unsigned char c) { return std::isalpha(c); }))
            runs.push_back(run.substr(first, run.find_last_not_of(' ') - first + 1));
        run.clear();
    };
    for (char c : strip) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && (std::isalnum(u) || std::string_view(" ',.?!").find(c) != std::string_view::npos))
            run += c;
        else
            end();
    }
    end();
    return runs;
}

std::string letteringOf(const Picture& picture, const assets::Catalogue& files) {
    std::string key = picture.name;
    if (picture.source == Picture::Source::File) {
        const assets::Entry* file = files.find(picture.name);
        key = file ? file->artKey : "";
    }
    if (picture.source == Picture::Source::None) key.clear();
    std::string out;
    const art::detail::KeyFields fields(key);
    for (size_t i = 0; i < fields.size(); ++i)
        out.append(fields.text(i)).append("\n");
    return out;
}

// Everything a child can read on the lesson while each of its buttons is clicked twice in a row, and all of
// them twice over, each click given a few seconds to play out: the captions of its labels and the lettering
// of its pictures.
std::string whatTheLessonShows(std::string_view lesson, const assets::Catalogue& files) {
    headless::Harness host;
    registerAllScreens(host.runtime());
    host.show(lesson);
    const Screen& screen = *host.runtime().find(lesson);
    std::string shown;
    auto look = [&] {
        for (const auto& control : screen.window()->controls()) {
            if (!control->visible()) continue;
            if (control->kind() == Kind::Label) shown += control->caption() + "\n";
            if (control->kind() == Kind::Image) shown += letteringOf(control->picture(), files);
        }
    };
    look();
    for (int round = 0; round < 2; ++round)
        for (const auto& control : screen.window()->controls()) {
            // The close button at the top right would leave the lesson.
            const bool close = control->rect().left == 944 && control->rect().top == 8;
            if (close || !control->handCursor()) continue;
            for (int click = 0; click < 2; ++click) {
                // Another control may have come over it.
                if (!control->visible() || !host.reachable(control->name(), control->index())) break;
                host.click(control->name(), control->index());
                for (int step = 0; step < 8; ++step) {
                    host.advance(500);
                    look();
                }
            }
        }
    return comparable(shown);
}

struct Page {
    int chapter, page;
};

// The strips whose quotes some clicks on their lessons show: not those of the games, which quote what a game
// ends with ("Good!") or asks at random, nor the shop's, whose question comes well into a visit; the
// sentence lessons' have a test of their own.
constexpr Page kQuotingPages[] = {{2, 3}, {2, 5}, {3, 9}, {4, 1}, {4, 4}, {4, 8}, {5, 1}, {5, 3}, {5, 4},
                                  {5, 6}, {6, 1}, {7, 1}, {7, 4}, {8, 1}, {8, 2}, {8, 4}, {8, 9}};

TEST(ManualStrips, QuoteOnlyEnglishThatTheirLessonsShow) {
    assets::Catalogue files;
    addAllAssets(files);
    for (auto [chapter, page] : kQuotingPages) {
        const std::string_view strip = manual::chapterText(chapter).pages[static_cast<size_t>(page)].strip;
        const std::string_view lesson = manual::pageScreen(chapter, page);
        SCOPED_TRACE(std::to_string(chapter) + "-" + std::to_string(page) + " " + std::string(lesson));
        const std::vector<std::string> quotes = quotedEnglish(strip);
        EXPECT_FALSE(quotes.empty()) << strip;
        const std::string shown = whatTheLessonShows(lesson, files);
        for (const std::string& quote : quotes)
            EXPECT_NE(shown.find(comparable(quote)), std::string::npos) << '"' << quote << "\" in " << strip;
    }
}

// A sentence lesson turns the sentence shown into its question with its question button.
TEST(ManualStrips, OfTheSentenceLessonsNameASentenceAndTheQuestionItsQuestionButtonMakes) {
    for (auto [chapter, page] : {Page{6, 4}, Page{7, 2}}) {
        const std::string strip =
            comparable(manual::chapterText(chapter).pages[static_cast<size_t>(page)].strip);
        const std::string_view lesson = manual::pageScreen(chapter, page);
        SCOPED_TRACE(std::string(lesson));
        headless::Harness host;
        registerAllScreens(host.runtime());
        host.show(lesson);
        bool named = false;
        for (int k = 1; k <= 27 && !named; ++k) {
            host.click("Image" + std::to_string(k));
            const std::string sentence = comparable(host.caption("Label1"));
            host.click(kQuestionButton.name);
            const std::string question = comparable(host.caption("Label1"));
            const size_t at = strip.find(sentence);
            named =
                at != std::string::npos && strip.find(question, at + sentence.size()) != std::string::npos;
        }
        EXPECT_TRUE(named) << manual::chapterText(chapter).pages[static_cast<size_t>(page)].strip;
    }
}

} // namespace
} // namespace zarnavel
