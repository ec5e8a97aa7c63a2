/*
 * Builds the screens of the picture lessons and hands them one by one to the runtime. Five word
 * boards are plain WordBoard objects, told apart by the setup that a function such as foodBoard()
 * returns; days, verbs and pronouns have classes of their own.
 */
#include "lessons/picture/picture_register.h"

#include "lessons/picture/animals_board.h"
#include "lessons/picture/days_board.h"
#include "lessons/picture/drawing_pad.h"
#include "lessons/picture/food_board.h"
#include "lessons/picture/letter_writing_pad.h"
#include "lessons/picture/nouns_board.h"
#include "lessons/picture/other_words_board.h"
#include "lessons/picture/pronouns_board.h"
#include "lessons/picture/things_board.h"
#include "lessons/picture/verbs_board.h"
#include "lessons/picture/what_colour_scene.h"
#include "lessons/picture/what_is_this_scene.h"
#include "lessons/picture/what_time_scene.h"

namespace zarnavel {

void registerPictureLessons(Runtime& runtime) {
    // The drawing pads.
    runtime.add(std::make_unique<DrawingPad>());
    // One class serves both letter pads: the style gives each its id, template folder and letter
    // case.
    runtime.add(std::make_unique<LetterWritingPad>(kCapitalPad));
    runtime.add(std::make_unique<LetterWritingPad>(kSmallPad));
    // The word boards.
    runtime.add(std::make_unique<WordBoard>(thingsBoard()));
    runtime.add(std::make_unique<WordBoard>(foodBoard()));
    runtime.add(std::make_unique<WordBoard>(animalsBoard()));
    runtime.add(std::make_unique<DaysBoard>());
    runtime.add(std::make_unique<VerbsBoard>());
    // A class of its own, since it overrides prepareWord() to show or hide its usage button.
    runtime.add(std::make_unique<PronounsBoard>());
    runtime.add(std::make_unique<WordBoard>(nounsBoard()));
    runtime.add(std::make_unique<WordBoard>(otherWordsBoard()));

    // The question scenes.
    runtime.add(std::make_unique<WhatIsThisScene>());
    runtime.add(std::make_unique<WhatColourScene>());
    runtime.add(std::make_unique<WhatTimeScene>());
}

} // namespace zarnavel
