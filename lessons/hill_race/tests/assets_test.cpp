// The races' files: every one a race loads is in the pack, each recording says its prompt, and the
// pictures of a folder differ, so that the slots can be told apart by their pictures.
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/hill_race/hill_race_assets.h"
#include "lessons/hill_race/tests/race_fixture.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/sentences/sentences_assets.h"
#include "shell/shared_assets.h"

#include <map>
#include <set>

namespace zarnavel::testing {
namespace {

class RaceAssetsTest : public RaceFixture, public ::testing::Test {
  protected:
    RaceAssetsTest() {
        addSharedAssets(pack);
        addPictureAssets(pack);
        addSentenceAssets(pack);
        addHillRaceAssets(pack);
    }
    assets::Catalogue pack;
};

TEST_F(RaceAssetsTest, EveryFileARaceLoadsIsInThePack) {
    for (const Race& r : kRaces) {
        SCOPED_TRACE(r.id);
        enter(r.id);
        h.clearLog();
        for (int k = 1; k <= r.items; ++k) {
            start(k, k % 5 + 1);
            choose(k % 3 + 1);
        }
        for (const char* button : {"Image7", "Image8", "Image7", "Image9", "Image6"}) {
            h.press(button);
            h.release(button);
        }
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        EXPECT_GT(files.size(), static_cast<size_t>(r.items + 10));
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
    }
}

/// What a voice says for a prompt: "～" unsaid, one space between words and after a comma, none before a
/// stop.
std::string said(std::string_view prompt) {
    std::string text(prompt);
    for (auto [slip, meant] : {std::pair{" \uFF5E", ""}, {",", ", "}, {"  ", " "}, {" .", "."}}) {
        std::string_view from = slip, to = meant;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(RaceAssetsTest, EachRecordingSaysItsPrompt) {
    for (const Race& r : kRaces) {
        enter(r.id);
        for (int k = 1; k <= r.items; ++k) {
            SCOPED_TRACE(std::string(r.id) + " " + std::to_string(k));
            const assets::Entry& recording = pack.at(file(k, ".wav"));
            EXPECT_EQ(recording.kind, assets::EntryKind::English);
            EXPECT_EQ(recording.speaker, assets::Speaker::Narrator);
            EXPECT_EQ(recording.text, said(item(k).prompt));
        }
    }
    EXPECT_EQ(said("Hana's \uFF5E"), "Hana's");
    EXPECT_EQ(said("That is your bird ."), "That is your bird.");
    EXPECT_EQ(said("Which do you like,soccer or baseball?"), "Which do you like, soccer or baseball?");
}

TEST_F(RaceAssetsTest, EveryPictureOfARaceIsItsOwn) {
    for (const Race& r : kRaces) {
        SCOPED_TRACE(r.id);
        enter(r.id);
        std::set<std::string> keys;
        int pictures = r.markers ? 27 : r.items;
        for (int n = 1; n <= pictures; ++n) {
            keys.insert(pack.at(file(n, ".jpg")).artKey);
        }
        EXPECT_EQ(keys.size(), static_cast<size_t>(pictures));
    }
}

TEST_F(RaceAssetsTest, TheWordsOfTango1AreDrawnAsTheWordBoardsDrawThem) {
    // The be-forms, whose tiles are the words the prompt writes, as their usages: I am, this is, you are.
    for (int k = 1; k <= 35; ++k) {
        const int n = k >= 18 && k <= 20 ? k + 8 : k;
        std::string board =
            k <= 20 ? "\\naniga\\" + std::to_string(n) : "\\dousuru\\" + std::to_string(k - 20);
        EXPECT_EQ(pack.at("\\tango1try\\" + std::to_string(k) + ".jpg").artKey,
                  pack.at(board + ".jpg").artKey)
            << k;
    }
}

TEST_F(RaceAssetsTest, ThatsAppleIsFarOffAndStillSeenOnItsSlot) {
    // "this" and "that" of たんご1トライ, on the race's 113-pixel slots: the same red apple near and far.
    constexpr int kSlot = 113;
    auto apple = [&](int k) {
        const art::Bitmap b =
            art::render(pack.at("\\tango1try\\" + std::to_string(k) + ".jpg").artKey, kSlot, kSlot);
        art::testing::Extent red;
        for (int y = 0; y < kSlot; ++y)
            for (int x = kSlot / 2; x < kSlot; ++x)
                if (art::testing::named(art::testing::at(b, x, y)) == art::testing::Named::Red) {
                    red.top = std::min(red.top, y);
                    red.bottom = std::max(red.bottom, y);
                }
        return red;
    };
    const art::testing::Extent near = apple(7), far = apple(8);
    EXPECT_GE(far.bottom - far.top, 16) << "big enough to see what it is";
    EXPECT_LE(far.bottom - far.top, near.bottom - near.top) << "no bigger than this apple";
    EXPECT_LT(far.top, near.top) << "higher up, over there";
}

} // namespace
} // namespace zarnavel::testing
