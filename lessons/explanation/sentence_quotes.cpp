/*
 * Finds what a sentence recording says by taking its path apart into folder and number. Numbers 1
 * to 81 of a sentence folder are looked up by position, and other paths are compared with the
 * sounds of the short answers.
 */
#include "lessons/explanation/sentence_quotes.h"

#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/transformer_lessons.h"

#include <stdexcept>

namespace zarnavel {

Quote quoteOf(std::string_view path) {
    size_t slash = path.rfind('\\');
    std::string_view folder = path.substr(0, slash + 1);
    // stoi stops at the dot, so "28.wav" gives 28; a name that starts with no number throws here,
    // before the search.
    int number = std::stoi(std::string(path.substr(slash + 1)));
    for (const SentenceFolder& f : sentenceFolders()) {
        if (f.folder != folder || number < 1 || number > 81) continue;
        const SentenceForms& forms = number <= 27   ? *f.statements
                                     : number <= 54 ? *f.questions
                                                    : *f.negatives;
        // Each folder holds three runs of 27: statements, questions, negatives. Number 28 is
        // question 0, and 81 is negative 80 % 27 = 26.
        const SentenceForm& form = forms[static_cast<size_t>((number - 1) % 27)];
        return {spokenEnglish(form.english), std::string(form.translation)};
    }
    // Short answers match by their whole path and carry no Japanese.
    for (const TransformerContent& lesson : transformerLessons())
        for (const AnswerSubject& subject : lesson.answers)
            for (const ShortAnswer& side : {subject.yes, subject.no})
                if (side.sound == path) return {spokenEnglish(side.english), ""};
    throw std::logic_error("no sentence recording " + std::string(path));
}

} // namespace zarnavel
