/*
 * Describes two yes/no drills as rows of one table and adds their question pictures and recordings
 * to the asset catalogue. The rows point at item and answer arrays kept in the content headers, so
 * one loop serves both drills and a further row would bring in its own folder's files.
 */
#include "lessons/sentences/yes_no_drills.h"

#include "lessons/charts/tile_board.h"
#include "lessons/sentences/betry_rows.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/ysippan_rows.h"

namespace zarnavel {
namespace {

// The Yes answers stand first in an answer list and yesCount says how many there are: in
// ysippan::kAnswers numbers 1 to 4 are Yes and 5 to 8 are No, hence 4.
constexpr YesNoDrill kDrills[] = {
    {.id = "yesnoトライ",
     .parent = "ビーどうし",
     .folder = "\\betry\\",
     .answers = betry::kAnswers,
     .yesCount = 5,
     .items = &betry::kItems,
     .japaneseAnswers = betry::kJapaneseAnswers,
     .englishLine = {24, 312, 969, 65},
     .englishPoints = 42.75,
     .japaneseLine = {144, 384, 761, 33},
     .japanesePoints = 21.75,
     .answersTop = 440},
    {.id = "yesnoいっぱんトライ",
     .parent = "いっぱんどうし",
     .folder = "\\ysippan\\",
     .answers = ysippan::kAnswers,
     .yesCount = 4,
     .items = &ysippan::kItems,
     .japaneseAnswers = ysippan::kJapaneseAnswers,
     .englishLine = {24, 312, 969, 57},
     .englishPoints = 36,
     .japaneseLine = {144, 392, 761, 33},
     .japanesePoints = 20.25,
     .answersTop = 472},
};

constexpr int kPictureSize = 273;

} // namespace

std::span<const YesNoDrill> yesNoDrills() {
    return kDrills;
}

void addYesNoDrillAssets(assets::Catalogue& c) {
    for (const YesNoDrill& d : kDrills)
        for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
            const DrillItem& item = (*d.items)[static_cast<size_t>(n - 1)];
            c.picture(numberedFile(d.folder, n, ".jpg"), sentencePicture(d.folder, n), kPictureSize,
                      kPictureSize);
            c.english(numberedFile(d.folder, n, ".wav"), spokenEnglish(item.question));
            // Empty when the right answer is Yes, as for items 1 to 14 of ysippan; a No item such
            // as 15 also needs its "n" recording.
            if (!item.trueStatement.empty())
                c.english(numberedFile(std::string(d.folder) + "n", n, ".wav"),
                          spokenEnglish(item.trueStatement));
        }
}

} // namespace zarnavel
