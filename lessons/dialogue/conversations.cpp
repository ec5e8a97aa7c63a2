/*
 * Builds the content of three scripted conversation screens once and hands out a view of it. The
 * timing, cast and sound tables stand at namespace scope and the entries only point to them, so
 * the tables must outlive the entries. makeConversations joins them with the scripts, and
 * conversations keeps the result for the rest of the run. Asset cataloguing and screen
 * registration both read that one array, so sounds, pictures and screens agree on line and
 * character numbers.
 */
#include "lessons/dialogue/conversations.h"

#include "art/keys.h"
#include "lessons/dialogue/kaiwa2_script.h"
#include "lessons/dialogue/kaiwa3_script.h"
#include "lessons/dialogue/kaiwa_script.h"

namespace zarnavel {
namespace {

using assets::Speaker;

// A line's talkFrames picks the row: 6 mouth frames give 3000 ms until the next line. There is no
// row for 14, so keep a script to the counts listed in its table.
constexpr FrameInterval kIntervals[] = {{2, 2000},  {4, 2500},  {6, 3000}, {8, 3500},
                                        {10, 4000}, {12, 4500}, {16, 5000}};
// The wh-question lines are longer: up to 22 frames, and 16 frames wait longer than elsewhere.
constexpr FrameInterval kLongIntervals[] = {{2, 2000},  {4, 2500},  {6, 3000},  {8, 3500},  {10, 4000},
                                            {12, 4500}, {16, 6000}, {18, 7000}, {20, 8000}, {22, 8500}};

// Each folder numbers its own characters; the figures are the cast's, and Hiroshi's own.
constexpr ConversationCharacter kBeVerbCast[] = {{Speaker::Mail, 1},
                                                 {Speaker::Bob, 2},
                                                 {Speaker::Daniel, 4},
                                                 {Speaker::Hana, 5},
                                                 {Speaker::Hiroshi, art::kHiroshi}};
// Scenes name a character by its place here, counted from 1, not by its figure: character 4 is
// Hana, drawn as figure 5. Moving a row changes who speaks in the scenes that use its number.
constexpr ConversationCharacter kCast[] = {
    {Speaker::Mail, 1}, {Speaker::Bob, 2}, {Speaker::Lisa, 3}, {Speaker::Hana, 5}};

constexpr art::Rgb kOrangeRed{255, 69, 0}, kGreen{40, 170, 70}, kBlue{30, 110, 225}, kMagenta{210, 40, 170};
constexpr art::Rgb kOrange{255, 140, 0}, kPink{235, 90, 150}, kTeal{0, 150, 160};

constexpr ConversationLayout kBeVerbLayout{
    .sceneButtons = {{{24, 648, 297, 81}, {360, 648, 297, 81}, {688, 648, 297, 81}}},
    .english = {8, 448, 1001, 73},
    .japanese = {136, 536, 745, 33},
    .dictionary = {72, 536, 57, 57}};

constexpr LineSound kBark[] = {{19, assets::Synth::Bark}};

// Image9, Image10 and Image11 stand at 664, 728 and 792: a step of 64 for pictures 57 wide leaves
// 7 between them.
std::vector<ControlDesign> candies() {
    std::vector<ControlDesign> rows;
    for (int k = 0; k < 3; ++k)
        rows.push_back(
            Image("Image" + std::to_string(9 + k), 664 + 64 * k, 64, 57, 49).pic(art::thing("🍬")).hidden());
    return rows;
}

std::array<ConversationContent, 3> makeConversations() {
    ConversationContent beVerbs{
        .id = "かいわ",
        .parent = "ビーどうし",
        .folder = "\\kaiwa\\",
        .lines = kaiwa::kLines,
        .scenes = {{{"Image2", "\\kaiwa\\hanabag.jpg ", "はなのかばん", kOrangeRed, 4, 1, 1, 15},
                    {"Image3", "\\kaiwa\\base.jpg ", "やきゅうをしよう", kGreen, 5, 3, 16, 29},
                    {"Image4", "\\kaiwa\\fam.jpg ", "はなのかぞく", kBlue, 4, 2, 30, 46}}},
        .intervals = kIntervals,
        .lastOpenFrame = 15,
        .endClearDelay = 4000,
        .layout = kBeVerbLayout,
        .characters = kBeVerbCast,
    };
    // Only this entry sets props, run and sounds. In the other two they stay empty, so test run
    // before reading it.
    ConversationContent generalVerbs{
        .id = "かいわ2",
        .parent = "いっぱんどうし",
        .folder = "\\kaiwa2\\",
        .lines = kaiwa2::kLines,
        .scenes = {{{"Image2", "\\kaiwa2\\pet.jpg ", "ボブのペット", kOrange, 2, 4, 1, 27},
                    {"Image3", "\\kaiwa2\\suki.jpg ", "すきなこと", kPink, 3, 1, 28, 49},
                    {"Image4", "\\kaiwa2\\yuki.jpg ", "はなのおねえさん", kTeal, 2, 4, 50, 70}}},
        .intervals = kIntervals,
        .lastOpenFrame = 15,
        .endClearDelay = 4000,
        .layout = {.sceneButtons = kBeVerbLayout.sceneButtons,
                   .english = {8, 432, 1001, 129},
                   .japanese = {72, 576, 897, 33},
                   .dictionary = {8, 568, 57, 57}},
        .characters = kCast,
        .props = candies(),
        .run = PictureRun{"Timer5", 400, "\\kaiwa2\\dog", 15},
        .sounds = kBark,
    };
    // The longest lines here move the mouth for 22 frames, hence the long table and a last open
    // frame of 21, one less, which leaves frame 22 closed.
    ConversationContent whQuestions{
        .id = "かいわ3",
        .parent = "なにどこ",
        .folder = "\\kaiwa3\\",
        .lines = kaiwa3::kLines,
        .scenes = {{{"Image2", "\\kaiwa3\\lisa.jpg ", "リサのしゅっしんち", kGreen, 4, 3, 1, 14},
                    {"Image3", "\\kaiwa3\\bob.jpg ", "ボブのきゅうじつ", kBlue, 1, 2, 15, 29},
                    {"Image4", "\\kaiwa3\\hana.jpg ", "はなのたんじょうび", kMagenta, 4, 1, 30, 50}}},
        .intervals = kLongIntervals,
        .lastOpenFrame = 21,
        .endClearDelay = 6500,
        .layout = {.sceneButtons = {{{24, 656, 305, 81}, {352, 656, 305, 81}, {680, 656, 305, 81}}},
                   .english = {8, 448, 1001, 129},
                   .japanese = {136, 592, 745, 33},
                   .dictionary = {72, 584, 57, 57}},
        .characters = kCast,
    };
    // Moving passes on the vector of props instead of copying it. The order is the one
    // conversations() promises.
    return {std::move(beVerbs), std::move(generalVerbs), std::move(whQuestions)};
}

} // namespace

std::span<const ConversationContent> conversations() {
    // Built on the first call and then kept, so the returned span stays valid after the function
    // ends.
    static const std::array<ConversationContent, 3> all = makeConversations();
    return all;
}

} // namespace zarnavel
