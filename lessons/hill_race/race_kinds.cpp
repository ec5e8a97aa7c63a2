/*
 * Turns constant rows into the configuration that the shared quiz base runs on. The sentence race
 * unrolls its three forms and turns the markers on; the other two races copy their span in its
 * given order and leave the markers off. The classes add nothing beyond their constructors.
 */
#include "lessons/hill_race/race_kinds.h"

namespace zarnavel {

namespace {

HillRaceConfig configOf(RaceScreen screen, std::vector<RaceItem> items, bool markers, RaceLayout layout) {
    return {.id = std::string(screen.id),
            .parent = std::string(screen.parent),
            .folder = std::string(screen.folder),
            .items = std::move(items),
            .sentenceTypeMarkers = markers,
            .layout = layout};
}

std::vector<RaceItem> formsInOrder(const SentenceRaceRows& rows) {
    std::vector<RaceItem> items;
    // The form is the outer loop, so sentence and form can be worked out from the item number: row
    // 20 as a negative becomes item 2 * 27 + 20 = 74.
    for (size_t form = 0; form < 3; ++form)
        for (const SentenceRaceRow& row : rows)
            items.push_back(row[form]);
    return items;
}

} // namespace

SentenceRaceQuiz::SentenceRaceQuiz(RaceScreen screen, const SentenceRaceRows& rows, RaceLayout layout)
    : HillRaceQuiz(configOf(screen, formsInOrder(rows), true, layout)) {}

WhRaceQuiz::WhRaceQuiz(RaceScreen screen, std::span<const RaceItem> items, RaceLayout layout)
    : HillRaceQuiz(configOf(screen, {items.begin(), items.end()}, false, layout)) {}

RaceLayout twoRowLayout() {
    RaceLayout layout;
    // Slot by slot: the picture's place and its text's left edge.
    constexpr std::array<std::array<int, 3>, 5> kPlaces{
        {{312, 392, 240}, {600, 392, 536}, {448, 560, 384}, {744, 560, 672}, {168, 560, 96}}};
    for (size_t s = 0; s < kPlaces.size(); ++s) {
        // The text's left edge is listed, not computed, because it lies 72 pixels left of the
        // picture in slots 1, 4 and 5 but 64 in slots 2 and 3.
        auto [left, top, textLeft] = kPlaces[s];
        layout.slots[s] = {
            .picture = {left, top, 113, 113}, .text = {textLeft, top + 112, 257, 33}, .align = Align::Center};
    }
    layout.textPoints = 24;
    layout.prompt = {248, 280, 505, 97};
    layout.promptPoints = 60;
    layout.voice = {64, 192, 73, 73};
    layout.start = {16, 48, 137, 57};
    layout.reset = {16, 120, 129, 57};
    return layout;
}

WordRaceQuiz::WordRaceQuiz(RaceScreen screen, std::span<const RaceItem> items, RaceLayout layout)
    : HillRaceQuiz(configOf(screen, {items.begin(), items.end()}, false, layout)) {}

} // namespace zarnavel
