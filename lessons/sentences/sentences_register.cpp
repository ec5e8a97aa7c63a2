#include "lessons/sentences/sentences_register.h"

#include "lessons/sentences/sentence_transformer.h"
#include "lessons/sentences/transformer_lessons.h"

#include <memory>

namespace zarnavel {

void registerSentenceLessons(Runtime& runtime) {
    for (const TransformerContent& lesson : transformerLessons())
        runtime.add(std::make_unique<SentenceTransformerLesson>(lesson));
}

} // namespace zarnavel
