#include "lessons/dialogue/dialogue_assets.h"

#include "lessons/dialogue/choice_quizzes.h"

namespace zarnavel {

void addDialogueAssets(assets::Catalogue& catalogue) {
    addChoiceQuizAssets(catalogue);
}

} // namespace zarnavel
