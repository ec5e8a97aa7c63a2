/*
 * Supplies the timed dialogue of the scene as one constant table. A row with a line gives the kind
 * of text and its label; the None rows with label 0 only move the speaker's mouth. No greeting
 * word or character name is fixed here, so one table serves every time of day and pair of
 * characters.
 */
#include "lessons/phrases/greeting_script.h"

namespace zarnavel {

namespace {

constexpr Greeter First = Greeter::First;
constexpr Greeter Second = Greeter::Second;
// Same goes with the start of a greeting, question, answer or farewell, whose Open follows one
// tick later; names and grown lines open the mouth at once.
constexpr MouthShape Same = MouthShape::Unchanged;
constexpr MouthShape Open = MouthShape::Open;
constexpr MouthShape Shut = MouthShape::Closed;

} // namespace

// The table is built on the first call and lives until the program ends, so the reference can be
// kept.
const std::vector<ScriptStep>& greetingScript() {
    using enum ScriptLine;
    // Ticks rise strictly, and each speaker's mouth is Shut before the other begins. Gaps limit
    // the recordings: HowAreYou at 57 and Fine at 70 leave 13 ticks, 1300 ms. FineAndYou reuses
    // label 7 because its caption contains Fine's.
    static const std::vector<ScriptStep> script{
        // The greetings, each followed by the name of the one greeted.
        {14, First, Greeting, 2, Same},
        {15, First, None, 0, Open},
        {17, First, None, 0, Shut},
        {19, First, None, 0, Open},
        {21, First, None, 0, Shut},
        {22, First, Name, 3, Open},
        {25, First, None, 0, Shut},
        {35, Second, Greeting, 4, Same},
        {36, Second, None, 0, Open},
        {38, Second, None, 0, Shut},
        {40, Second, None, 0, Open},
        {42, Second, None, 0, Shut},
        {44, Second, Name, 5, Open},
        {47, Second, None, 0, Shut},
        // How are you?
        {57, First, HowAreYou, 6, Same},
        {58, First, None, 0, Open},
        {60, First, None, 0, Shut},
        {62, First, None, 0, Open},
        {64, First, None, 0, Shut},
        {70, Second, Fine, 7, Same},
        {71, Second, None, 0, Open},
        {73, Second, None, 0, Shut},
        {76, Second, None, 0, Open},
        {78, Second, None, 0, Shut},
        {80, Second, FineAndYou, 7, Open},
        {83, Second, None, 0, Shut},
        {95, First, MeToo, 8, Same},
        {96, First, None, 0, Open},
        {98, First, None, 0, Shut},
        {100, First, None, 0, Open},
        {103, First, None, 0, Shut},
        {107, First, MeTooThanks, 8, Open},
        {110, First, None, 0, Shut},
        // The farewells.
        {130, First, Farewell, 9, Same},
        {131, First, None, 0, Open},
        {136, First, None, 0, Shut},
        {138, First, Name, 10, Open},
        {141, First, None, 0, Shut},
        {148, Second, Farewell, 11, Same},
        {149, Second, None, 0, Open},
        {153, Second, None, 0, Shut},
        {156, Second, Name, 12, Open},
        {159, Second, None, 0, Shut},
    };
    return script;
}

} // namespace zarnavel
