// The phrase lessons' scripted walks for the asset coverage test: every scene and introduction to its end,
// every board button, greeting quiz games with every character at every time of day, and the flag game
// through all sixteen commands.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/phrases/flag_commands.h"
#include "lessons/phrases/flag_game.h"
#include "lessons/phrases/greeting_quiz.h"

namespace zarnavel {
namespace {

void say(headless::Harness& h, int code) {
    h.click(GreetingQuiz::phraseLabel(code));
}

// One dialogue from the end of its slide-in to the farewell, with one miss first (the puzzled face).
void greetingDialogue(headless::Harness& h, int time, int opener) {
    int greeting = time <= 3 ? time : 3, farewell = time <= 2 ? 7 : 8;
    say(h, opener == 1 ? 4 : 5);
    say(h, greeting);
    h.advance(2000);
    if (opener == 1) {
        say(h, 5);
        h.advance(2000);
    } else {
        say(h, 4);
        h.advance(2000);
        say(h, 6);
        h.advance(3000);
    }
    say(h, farewell);
}

// Four games of five dialogues: every character at every time of day, each opener in turn; then a game lost
// to ten misses, and reset.
void greetingQuizGames(headless::Harness& h) {
    int dialogue = 0;
    for (int character = 1; character <= 5; ++character)
        for (int time = 1; time <= 4; ++time, ++dialogue) {
            int opener = dialogue % 2 + 1;
            h.scriptIndex(character, 5);
            h.scriptIndex(time, 4);
            h.scriptIndex(opener, 2);
            if (dialogue % GreetingQuiz::kDialoguesToWin == 0) {
                h.advance(5000);
                h.click("Image4");
                h.advance(2000);
            } else {
                h.advance(7000);
            }
            greetingDialogue(h, time, opener);
        }
    h.advance(5000);
    h.click("Image4");
    h.advance(2000);
    for (int miss = 0; miss < GreetingQuiz::kMissesToLose; ++miss)
        say(h, 6);
    h.click("Image5");
    h.click("Image1");
}

// Ten commands to "Good!" and its fanfare, then the other six and a wrong answer to "Bad!".
void flagGames(headless::Harness& h) {
    int flags = 1;
    for (int n = 1; n <= 16; ++n) {
        h.scriptIndex(n, 16);
        if (n == 1 || n == FlagGame::kStars + 1) {
            h.advance(3000);
            h.click("Image7");
            flags = 1;
        } else {
            h.advance(2000);
        }
        flags = flagCommand(n).expected[static_cast<size_t>(flags - 1)];
        h.click(FlagGame::answerButton(flags));
    }
    h.scriptIndex(6, 16); // both flags down: both up is wrong
    h.advance(2000);
    h.click(FlagGame::answerButton(4));
    h.click("Image6");
}

} // namespace

void addPhrasesWalks(std::vector<CoverageWalk>& walks) {
    walks.push_back({"あいさつ", [](headless::Harness& h) {
                         for (const char* button : {"Image3", "Image6", "Image5", "Image4"}) {
                             h.press(button);
                             h.release(button);
                             h.advance(18000);
                         }
                         h.click("Image1");
                     }});
    walks.push_back({"じこしょうかい", [](headless::Harness& h) {
                         for (int n = 1; n <= 5; ++n) {
                             h.click("Image" + std::to_string(n));
                             h.advance(18000);
                         }
                         h.click("Image7");
                     }});
    struct Board {
        const char* id;
        int buttons;
        const char* back;
    };
    for (Board board : {Board{"しなさい", 22, "Image24"}, Board{"はたあげせつめい", 14, "Image16"}})
        walks.push_back({board.id, [board](headless::Harness& h) {
                             for (int n = 1; n <= board.buttons; ++n)
                                 h.click("Image" + std::to_string(n));
                             h.click(board.back);
                         }});
    walks.push_back({"あいさつトライ", greetingQuizGames});
    walks.push_back({"はたあげ", flagGames});
}

} // namespace zarnavel
