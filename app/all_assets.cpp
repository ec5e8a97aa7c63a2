/*
 * Fills one catalogue with the file entries of the whole program by handing it to each subsystem's
 * add function in turn. The catalogue belongs to the caller and is passed by reference, so the
 * entries gather in that one object. The asset tool then makes a pack from it, and the long walk
 * looks up in it the files that screens ask for.
 */
#include "app/all_assets.h"

#include "app/manual_page_pictures.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/counting/counting_assets.h"
#include "lessons/dialogue/dialogue_assets.h"
#include "lessons/explanation/explanation_assets.h"
#include "lessons/hill_race/hill_race_assets.h"
#include "lessons/listening_quiz/listening_quiz_assets.h"
#include "lessons/phrases/phrases_assets.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/picture_quiz/picture_quiz_assets.h"
#include "lessons/romaji/romaji_assets.h"
#include "lessons/sentence_building/sentence_building_assets.h"
#include "lessons/sentences/sentences_assets.h"
#include "shell/manual_assets.h"
#include "shell/shared_assets.h"
#include "shell/title_assets.h"

namespace zarnavel {

// A subsystem left out here still compiles, but a walk over wholeCourse() faults as soon as a
// screen asks for one of its files.
void addAllAssets(assets::Catalogue& catalogue) {
    addSharedAssets(catalogue);
    addTitleAssets(catalogue);
    addManualAssets(catalogue);
    addChartsAssets(catalogue);
    addListeningQuizAssets(catalogue);
    addPictureAssets(catalogue);
    addPictureQuizAssets(catalogue);
    addPhraseAssets(catalogue);
    addCountingAssets(catalogue);
    addSentenceAssets(catalogue);
    addSentenceBuildingAssets(catalogue);
    addHillRaceAssets(catalogue);
    addDialogueAssets(catalogue);
    addExplanationAssets(catalogue);
    addRomajiAssets(catalogue);
    // Last: the pages show the pictures of every screen above.
    addManualPagePictures(catalogue);
}

} // namespace zarnavel
