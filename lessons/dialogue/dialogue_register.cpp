/*
 * Adds the choice quizzes to the runtime, then one ConversationPlayer per conversation, in array
 * order, handing each over through a unique_ptr.
 */
#include "lessons/dialogue/dialogue_register.h"

#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversation_player.h"
#include "lessons/dialogue/conversations.h"

#include <memory>

namespace zarnavel {

void registerDialogues(Runtime& runtime) {
    registerChoiceQuizzes(runtime);
    for (const ConversationContent& c : conversations())
        runtime.add(std::make_unique<ConversationPlayer>(c));
}

} // namespace zarnavel
