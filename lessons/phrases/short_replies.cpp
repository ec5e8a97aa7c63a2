/*
 * Keeps the table of replies and the nine column colours, and turns a reply number into its text,
 * its column and its recording's file name. A face is found in two steps: replyColumn gives the
 * column, and the two face functions look it up. Reply numbers and columns both count from 1,
 * while the tables count from 0.
 */
#include "lessons/phrases/short_replies.h"

#include "art/keys.h"
#include "assets/spoken_english.h"

#include <stdexcept>

namespace zarnavel {

namespace {

// English as shown, beats, Japanese meaning, label left and width.
constexpr std::array<ShortReply, kShortReplyCount> kReplies{{
    {"Yes.", 1, "はい。", 16, 97},
    {"No.", 1, "いいえ。", 128, 97},
    {"Good.", 1, "いいね。", 248, 97},
    {"Nice.", 1, "すてき。", 368, 97},
    {"Bad.", 1, "わるい。", 480, 97},
    {"That's too bad.", 3, "ひどすぎる。", 592, 89},
    {"Thank you.", 2, "ありがとう。", 696, 89},
    {"You're welcome.", 3, "どういたしまして。", 800, 113},
    {"I'm sorry.", 3, "ごめんなさい。", 920, 89},
    {"O.K.", 2, "いいよ。", 16, 97},
    {"All right.", 2, "だいじょうぶ。", 136, 89},
    {"Sure.", 1, "もちろん。", 240, 113},
    {"I see.", 2, "わかりました。", 368, 89},
    {"I don't know.", 3, "わかりません。", 480, 97},
    {"That's right.", 3, "そのとおり。", 592, 89},
    {"Excuse me.", 3, "すみませんが。", 696, 105},
    {"Pardon?", 2, "なんだって。", 816, 89},
    {"Really?", 2, "ほんとうに。", 920, 89},
    {"Here you are.", 3, "はい、どうぞ。", 16, 97},
    {"Let's go.", 2, "いこう。", 136, 89},
    {"I think so,too.", 4, "わたしも、そうおもう。", 232, 129},
    {"Please.", 1, "どうぞ。", 376, 89},
    {"Be careful.", 3, "きをつけて。", 480, 89},
    {"Next.", 1, "つぎ。", 584, 89},
    {"Have a good time.", 4, "たのしんでね。", 680, 97},
    {"No,thank you.", 4, "いらない。", 784, 121},
    {"See you.", 2, "またね。", 912, 97},
}};

struct ColumnFace {
    const char* file;
    art::Rgb colour;
};

// The order is the column order. File and colour stand for the same button face, one loaded and
// one drawn, so they must be changed together.
constexpr std::array<ColumnFace, 9> kColumnFaces{{
    {"aka", {228, 40, 40}},
    {"ao", {30, 90, 220}},
    {"ki", {255, 210, 0}},
    {"midori", {20, 150, 60}},
    {"momo", {255, 130, 190}},
    {"mizu", {100, 200, 250}},
    {"kimidori", {160, 215, 40}},
    {"cha", {140, 85, 40}},
    {"murasaki", {140, 60, 190}},
}};

} // namespace

// Throws std::out_of_range for 0 or 28 instead of reading outside the table.
const ShortReply& shortReply(int n) {
    if (n < 1 || n > kShortReplyCount) throw std::out_of_range("no short reply " + std::to_string(n));
    return kReplies[static_cast<size_t>(n - 1)];
}

std::string ShortReply::said() const {
    return spokenEnglish(english);
}

// Replies 1, 10 and 19 give column 1, and 9, 18 and 27 give column 9. The number is not checked
// here: 0 would give column 0.
int replyColumn(int n) {
    return 1 + (n - 1) % 9;
}

// Column 0 becomes a huge index after the cast, so at() throws, as it does for column 10.
std::string replyColourFace(int column) {
    return std::string("\\hako\\") + kColumnFaces.at(static_cast<size_t>(column - 1)).file + ".jpg";
}

std::string replyColourFaceKey(int column) {
    return art::roundButton(kColumnFaces.at(static_cast<size_t>(column - 1)).colour);
}

std::string shortReplyRecording(int n) {
    return "\\kotaeru\\" + std::to_string(n) + ".wav";
}

} // namespace zarnavel
