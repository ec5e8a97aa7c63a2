/*
 * Keeps a graph of screens, with a road for each clicked control to the screen it last led to, and
 * picks the controls to click next. saw and clicked fill places_, arrived counts in visits_, and a
 * click has to be reported before the arrival it causes. The queries change nothing; wayOn draws
 * on most of the rest and weighs the chance of something new against the length of the road.
 */
#include "host/headless/screen_map.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace zarnavel::headless {

void ScreenMap::saw(const std::string& screen, const std::vector<Key>& targets) {
    places_[screen].offered.insert(targets.begin(), targets.end());
}

void ScreenMap::clicked(const std::string& screen, const Key& control, const std::string& front) {
    Place& place = places_[screen];
    // The latest click overwrites the road, while discoveries keeps the control for good. Being a
    // subset of the tried ones, it holds findingShare below 1.
    place.leadsTo[control] = front;
    if (!visits_.contains(front)) place.discoveries.insert(control);
}

bool ScreenMap::hasUntried(const std::string& screen) const {
    auto it = places_.find(screen);
    // A screen known just as the end of a road counts as untried; one recorded with nothing
    // offered does not.
    if (it == places_.end()) return true;
    const Place& place = it->second;
    return std::ranges::any_of(place.offered, [&](const Key& key) { return !place.leadsTo.contains(key); });
}

long ScreenMap::visitsOf(const std::string& screen) const {
    auto it = visits_.find(screen);
    return it == visits_.end() ? 0 : it->second;
}

std::vector<size_t> ScreenMap::untried(const std::string& screen, const std::vector<Key>& targets) const {
    auto here = places_.find(screen);
    std::vector<size_t> found;
    for (size_t i = 0; i < targets.size(); ++i)
        if (here == places_.end() || !here->second.leadsTo.contains(targets[i])) found.push_back(i);
    return found;
}

bool ScreenMap::isMenu(const std::string& screen) const {
    auto it = places_.find(screen);
    if (it == places_.end()) return false;
    std::set<std::string> elsewhere;
    for (const auto& [key, front] : it->second.leadsTo)
        if (front != screen) elsewhere.insert(front);
    return elsewhere.size() >= 2;
}

double ScreenMap::findingShare(const std::string& screen) const {
    auto it = places_.find(screen);
    if (it == places_.end()) return 0.5;
    // With nothing tried the result is 1/2, the same as for an unknown screen; three tried with
    // three finds give 4/5.
    return (static_cast<double>(it->second.discoveries.size()) + 1.0) /
           (static_cast<double>(it->second.leadsTo.size()) + 2.0);
}

std::vector<size_t> ScreenMap::wayOn(const std::string& screen, const std::vector<Key>& targets) const {
    // Breadth first over the roads known, starting with the controls within reach now. Each screen found
    // remembers its distance and the first screen on its road.
    auto here = places_.find(screen);
    std::map<std::string, std::pair<int, std::string>> found{{screen, {0, screen}}};
    std::deque<std::string> queue;
    // First steps come from the targets within reach; later steps use the recorded roads, whatever
    // can be reached there now.
    for (const Key& key : targets) {
        if (here == places_.end()) break;
        auto road = here->second.leadsTo.find(key);
        if (road == here->second.leadsTo.end() || found.contains(road->second)) continue;
        found[road->second] = {1, road->second};
        queue.push_back(road->second);
    }
    while (!queue.empty()) {
        std::string at = queue.front();
        queue.pop_front();
        auto place = places_.find(at);
        if (place == places_.end()) continue;
        for (const auto& [key, next] : place->second.leadsTo) {
            if (found.contains(next)) continue;
            // The first step is handed down the road, so the goal's entry tells directly which
            // controls to click here.
            found[next] = {found[at].first + 1, found[at].second};
            queue.push_back(next);
        }
    }

    // The best hope of a new screen: untried controls where tried ones often led to new screens, not far off.
    // When no hope is worth the walk, the screen visited least.
    constexpr double kWorthTrying = 0.1;
    double bestHope = 0;
    std::pair<long, int> least{std::numeric_limits<long>::max(), 0};
    std::string hopeful, seldom;
    for (const auto& [name, road] : found) {
        // A share of 0.8 one step off gives 0.4; 0.5 five steps off gives about 0.083, below
        // kWorthTrying.
        double hope = hasUntried(name) ? findingShare(name) / (1 + road.first) : 0;
        if (hope > bestHope) bestHope = hope, hopeful = name;
        // Pairs compare visits first, then distance, so of equally seldom seen screens the nearer
        // one wins.
        std::pair<long, int> rank{visitsOf(name), road.first};
        if (name != screen && rank < least) least = rank, seldom = name;
    }
    if (bestHope >= kWorthTrying && hopeful == screen) return untried(screen, targets);
    const std::string& goal = bestHope >= kWorthTrying ? hopeful : seldom;
    std::vector<size_t> chosen;
    if (goal.empty() || here == places_.end()) return chosen;
    for (size_t i = 0; i < targets.size(); ++i) {
        auto road = here->second.leadsTo.find(targets[i]);
        if (road != here->second.leadsTo.end() && road->second == found.at(goal).second) chosen.push_back(i);
    }
    return chosen;
}

} // namespace zarnavel::headless
