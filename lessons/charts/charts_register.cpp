/*
 * Creates the four chart screens and hands each to the runtime; the two letter charts are one
 * class given different styles.
 */
#include "lessons/charts/charts_register.h"

#include "lessons/charts/abc_word_chart.h"
#include "lessons/charts/letter_chart.h"
#include "lessons/charts/number_chart.h"

namespace zarnavel {

void registerCharts(Runtime& runtime) {
    runtime.add(std::make_unique<LetterChart>(kCapitalLetters));
    runtime.add(std::make_unique<LetterChart>(kSmallLetters));
    runtime.add(std::make_unique<AbcWordChart>());
    runtime.add(std::make_unique<NumberChart>());
}

} // namespace zarnavel
