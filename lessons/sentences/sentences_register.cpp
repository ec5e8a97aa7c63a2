/*
 * Builds one screen for each row of the three content lists and hands its ownership to the
 * runtime. A lesson added to one of those lists is therefore registered with no change here.
 */
#include "lessons/sentences/sentences_register.h"

#include "lessons/sentences/sentence_transformer.h"
#include "lessons/sentences/transformer_lessons.h"
#include "lessons/sentences/wh_question_lesson.h"
#include "lessons/sentences/yes_no_drills.h"

#include <memory>

namespace zarnavel {

void registerSentenceLessons(Runtime& runtime) {
    for (const TransformerContent& lesson : transformerLessons())
        runtime.add(std::make_unique<SentenceTransformerLesson>(lesson));
    // The wh-question lessons and the yes/no drills.
    for (const WhLesson& lesson : whLessons())
        runtime.add(std::make_unique<WhQuestionLesson>(lesson));
    for (const YesNoDrill& drill : yesNoDrills())
        runtime.add(std::make_unique<YesNoAnswerDrill>(drill));
}

} // namespace zarnavel
