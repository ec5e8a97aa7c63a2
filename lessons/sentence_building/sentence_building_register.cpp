/*
 * Creates this group's screens, the sentence builders and the word speller, and passes each to the
 * runtime as a unique_ptr, giving up ownership. Each constructor takes no arguments here.
 */
#include "lessons/sentence_building/sentence_building_register.h"

#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentence_building/general_verb_builder.h"
#include "lessons/sentence_building/wh_builder.h"
#include "lessons/sentence_building/word_speller.h"

#include <memory>

namespace zarnavel {

void registerSentenceBuilding(Runtime& runtime) {
    runtime.add(std::make_unique<BeSentenceBuilder>());
    runtime.add(std::make_unique<GeneralVerbBuilder>());
    runtime.add(std::make_unique<WhQuestionBuilder>());
    runtime.add(std::make_unique<WordSpeller>());
}

} // namespace zarnavel
