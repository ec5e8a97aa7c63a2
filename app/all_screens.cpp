/*
 * Registers the screens of the whole program by passing one runtime to each subsystem's register
 * function. The desktop program and the headless tools both call it, so a walk or a manual picture
 * runs on the same set of screens as the course itself.
 */
#include "app/all_screens.h"

#include "lessons/charts/charts_register.h"
#include "lessons/counting/counting_register.h"
#include "lessons/dialogue/dialogue_register.h"
#include "lessons/explanation/explanation_register.h"
#include "lessons/hill_race/hill_race_register.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "lessons/phrases/phrases_register.h"
#include "lessons/picture/picture_register.h"
#include "lessons/picture_quiz/picture_quiz_register.h"
#include "lessons/romaji/romaji_register.h"
#include "lessons/sentence_building/sentence_building_register.h"
#include "lessons/sentences/sentences_register.h"
#include "shell/manual_register.h"
#include "shell/opening_register.h"
#include "shell/title_register.h"

namespace zarnavel {

// Must run before a screen is shown by name: runCourse looks up kFirstScreen after this call and
// gives up with status 1 when it is not there.
void registerAllScreens(Runtime& runtime) {
    registerOpening(runtime);
    registerTitleAndMenus(runtime);
    registerManual(runtime);
    registerCharts(runtime);
    registerListeningQuizzes(runtime);
    registerPictureLessons(runtime);
    registerPictureQuizzes(runtime);
    registerPhraseLessons(runtime);
    registerCounting(runtime);
    registerSentenceLessons(runtime);
    registerSentenceBuilding(runtime);
    registerHillRaces(runtime);
    registerDialogues(runtime);
    registerExplanationBooks(runtime);
    registerRomaji(runtime);
}

} // namespace zarnavel
