// Scripted walks for the asset coverage test: paths through a screen that random clicks rarely take (a whole
// game, every item in turn, a finale), so every file those paths ask for is checked against the catalogue.
// A subsystem that needs them writes tests/coverage_walks.cpp in its own folder, with one function listed
// below and called in coverage_walks.cpp beside this header.
#pragma once

#include "host/headless/harness.h"

#include <functional>
#include <string>
#include <vector>

namespace zarnavel {

struct CoverageWalk {
    std::string screen;                           ///< shown first, in a harness with every screen
    std::function<void(headless::Harness&)> walk; ///< what the child does there
};

void addExplanationWalks(std::vector<CoverageWalk>& walks);
void addCountingWalks(std::vector<CoverageWalk>& walks);
void addPhrasesWalks(std::vector<CoverageWalk>& walks);
void addPictureWalks(std::vector<CoverageWalk>& walks);
void addPictureQuizWalks(std::vector<CoverageWalk>& walks);
void addRomajiWalks(std::vector<CoverageWalk>& walks);
void addSentencesWalks(std::vector<CoverageWalk>& walks);
void addSentenceBuildingWalks(std::vector<CoverageWalk>& walks);
void addDialogueWalks(std::vector<CoverageWalk>& walks);
void addHillRaceWalks(std::vector<CoverageWalk>& walks);

/// Every subsystem's walks.
std::vector<CoverageWalk> allCoverageWalks();

} // namespace zarnavel
