// The people and things of the conversations' stories, drawn as the words say wherever they appear: Hiroshi
// as his own figure, Mail's bag as the conversation's green bag, Hana's one birthday cake carrying exactly
// the eleven candles that are put on it, and Candy whole in her pictures.
#include "art/keys.h"
#include "art/render.h"
#include "common/asset_path.h"
#include "lessons/dialogue/choice_pictures.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversation_pictures.h"
#include "lessons/dialogue/conversations.h"
#include "lessons/dialogue/story_pictures.h"
#include "lessons/dialogue/tests/cast_figures.h"
#include "lessons/dialogue/tests/worded_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace zarnavel::testing {
namespace {

constexpr int kBob = 2;

bool names(std::string_view words, std::string_view name) {
    return words.find(name) != std::string_view::npos;
}

TEST(StoryPictures, EveryPictureWhoseWordsNameHiroshiDrawsHisFigure) {
    int checked = 0;
    for (const ChoiceQuizConfig& q : choiceQuizzes())
        for (int n = 1; n <= q.questionCount(); ++n) {
            const ChoiceQuestion& question = q.questions[static_cast<size_t>(n - 1)];
            if (!names(question.question.english, "Hiroshi") &&
                !names(question.answers[0].english, "Hiroshi"))
                continue;
            EXPECT_TRUE(drawsCast(choicePicture(q.folder, n), art::kHiroshi)) << q.folder << n;
            ++checked;
        }
    // A line is seen with the illustration that it or an earlier line of its scene put up.
    for (const ConversationContent& c : conversations())
        for (const ConversationScene& s : c.scenes) {
            std::string shown;
            for (int n = s.first; n <= s.last; ++n) {
                const ScriptLine& line = c.lines[static_cast<size_t>(n - 1)];
                for (const LineStep& step : line.steps)
                    if (step.control == "Image7")
                        shown = step.kind == StepKind::Show ? canonicalAssetName(step.file) : "";
                if (!names(line.english, "Hiroshi") || !shown.starts_with(c.folder)) continue;
                EXPECT_TRUE(drawsCast(conversationPicture(shown), art::kHiroshi)) << c.id << " line " << n;
                ++checked;
            }
        }
    EXPECT_GE(checked, 6) << "three questions and three lines of かいわ3 name him";

    // Where the words say "he" or "we" for Hiroshi, or Hiroshi and Bob.
    struct Who {
        std::string key;
        std::vector<int> members;
    };
    for (const Who& w : {
             Who{choicePicture("\\situmon3\\", 4), {art::kHiroshi}},       // he is Hana's sister's friend
             Who{choicePicture("\\situmon3\\", 5), {art::kHiroshi, kBob}}, // they study math
             Who{conversationPicture("\\kaiwa3\\108.jpg"), {art::kHiroshi, kBob}}, // we don't like sports
         })
        for (int member : w.members)
            EXPECT_TRUE(drawsCast(w.key, member)) << w.key << " " << member;
}

struct Colour {
    int r, g, b;
};

Colour at(const art::Bitmap& b, int x, int y) {
    uint32_t p = b.pixels[static_cast<size_t>(y) * b.width + x];
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

/// How many pixels lie within `tolerance` of the colour in each channel.
size_t pixelsNear(const art::Bitmap& b, Colour colour, int tolerance) {
    size_t near = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            Colour p = at(b, x, y);
            near += std::abs(p.r - colour.r) < tolerance && std::abs(p.g - colour.g) < tolerance &&
                    std::abs(p.b - colour.b) < tolerance;
        }
    return near;
}

struct Regions {
    std::vector<int> of;    ///< each pixel's region, or -1
    std::vector<int> sizes; ///< each region's pixels
};

/// The connected regions (by the four neighbours) of the pixels that `picks`.
Regions regions(const art::Bitmap& b, const std::function<bool(Colour)>& picks) {
    Regions r{std::vector<int>(b.pixels.size(), -1), {}};
    std::vector<size_t> todo;
    for (size_t start = 0; start < b.pixels.size(); ++start) {
        if (r.of[start] >= 0 || !picks(at(b, int(start % b.width), int(start / b.width)))) continue;
        int label = static_cast<int>(r.sizes.size());
        r.sizes.push_back(0);
        r.of[start] = label;
        todo.push_back(start);
        while (!todo.empty()) {
            size_t p = todo.back();
            todo.pop_back();
            ++r.sizes.back();
            int x = int(p % b.width), y = int(p / b.width);
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
                size_t q = static_cast<size_t>(ny) * b.width + nx;
                if (r.of[q] < 0 && picks(at(b, nx, ny))) {
                    r.of[q] = label;
                    todo.push_back(q);
                }
            }
        }
    }
    return r;
}

// Every colour of Hana's cake is in the key: the story's cake is drawn there, whatever its size and place.
bool carriesHanasCake(const std::string& key) {
    const std::string cake = story::birthdayCakeParts(0, 50, 50);
    for (size_t at = cake.find('#'); at != std::string::npos; at = cake.find('#', at + 1))
        if (key.find(cake.substr(at, 7)) == std::string::npos) return false;
    return true;
}

TEST(StoryPictures, HanasCakeIsOneCakeBareUntilTheElevenCandlesArePutOnIt) {
    // The conversations' only cake is Hana's, and so is a quiz's where its words name her. It carries her
    // eleven candles where the words speak of her birthday or of eleven, and none before they are put on.
    int cakes = 0;
    for (const auto& [name, p] : wordedDialoguePictures()) {
        std::string words;
        for (const WordedLine& line : p.lines)
            words += std::string(line.english) + " " + std::string(line.japanese) + " ";
        const bool hers = p.conversation || names(words, "Hana");
        if (!hers || (!names(p.key, "🎂") && !carriesHanasCake(p.key))) continue;
        ++cakes;
        SCOPED_TRACE(name + ": " + words);
        EXPECT_FALSE(names(p.key, "🎂")) << "a birthday cake emoji brings candles of its own";
        EXPECT_TRUE(carriesHanasCake(p.key)) << "Hana's one cake";
        const int candles =
            names(words, "eleven") || names(words, "１１") || names(words, "birthday") ? 11 : 0;
        const art::Bitmap b = art::render(p.key, p.width, p.height);
        const Regions flames =
            regions(b, [](Colour c) { return c.r > 230 && c.g > 110 && c.g < 205 && c.b < 90; });
        const Regions ink = regions(b, [](Colour c) { return std::min({c.r, c.g, c.b}) < 235; });
        std::vector<int> standsOn;
        for (size_t label = 0; label < flames.sizes.size(); ++label) {
            if (flames.sizes[label] < 6) continue; // a speck of an edge's blend, not a flame
            size_t pixel = static_cast<size_t>(std::ranges::find(flames.of, int(label)) - flames.of.begin());
            standsOn.push_back(ink.of[pixel]);
        }
        EXPECT_EQ(static_cast<int>(standsOn.size()), candles);
        EXPECT_EQ(std::ranges::count(standsOn, standsOn.empty() ? -1 : standsOn.front()),
                  static_cast<long>(standsOn.size()))
            << "every flame stands on a candle of the one cake";
    }
    EXPECT_GE(cakes, 6) << "the cakes of the conversation and of its quiz are found";
}

TEST(StoryPictures, CandyRunsWholeInsideHerPictureAndIsTheQuizsDog) {
    // Her fur, ear and nose; not the sky, the lawn, the grey speed lines or a candy.
    auto candy = [](Colour p) {
        return (p.r > p.g && p.g > p.b && p.r - p.b > 60) || std::max({p.r, p.g, p.b}) < 70;
    };
    for (int frame = 1; frame <= 17; ++frame) {
        const art::Bitmap b =
            art::render(conversationPicture("\\kaiwa2\\dog" + std::to_string(frame) + ".jpg"),
                        kIllustrationWidth, kIllustrationHeight);
        int atEdge = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x : {0, 1, b.width - 2, b.width - 1})
                atEdge += candy(at(b, x, y));
        EXPECT_EQ(atEdge, 0) << "frame " << frame << ": her nose or tail is cut off";
    }
    for (int n : {1, 2}) { // Bob's dog, who likes candies
        const std::string key = choicePicture("\\situmon2\\", n);
        EXPECT_EQ(key.find("🐕"), std::string::npos) << n << ": another dog than Candy";
        const art::Bitmap b = art::render(key, kQuizSide, kQuizSide);
        EXPECT_GT(pixelsNear(b, Colour{228, 182, 120}, 12), b.pixels.size() / 100)
            << n << ": Candy's tan fur";
    }
}

TEST(StoryPictures, MailsBagIsTheConversationsGreenBagInTheQuiz) {
    const art::Bitmap conversation =
        art::render(conversationPicture("\\kaiwa\\greenbag.jpg"), kIllustrationWidth, kIllustrationHeight);
    const Colour green = at(conversation, kIllustrationWidth / 2, kIllustrationHeight * 6 / 10);
    ASSERT_TRUE(green.g > green.r + 60 && green.g > green.b + 60) << "the conversation's bag is green";
    for (int n : {2, 3}) { // what colour is Mail's bag; it is Mail's bag
        const std::string key = choicePicture("\\situmon\\", n);
        EXPECT_EQ(key.find("👜"), std::string::npos) << n << ": that brown bag is Hana's sister's";
        const art::Bitmap b = art::render(key, kQuizSide, kQuizSide);
        EXPECT_GT(pixelsNear(b, green, 16), b.pixels.size() / 12)
            << n << ": the bag is drawn large and in its green";
        EXPECT_TRUE(drawsCast(key, 1)) << n << ": with Mail";
    }
}

} // namespace
} // namespace zarnavel::testing
