#include "app/all_screens.h"

#include "lessons/charts/charts_register.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "shell/manual_register.h"
#include "shell/opening_register.h"
#include "shell/title_register.h"

namespace zarnavel {

void registerAllScreens(Runtime& runtime) {
    registerOpening(runtime);
    registerTitleAndMenus(runtime);
    registerManual(runtime);
    registerCharts(runtime);
    registerListeningQuizzes(runtime);
}

} // namespace zarnavel
