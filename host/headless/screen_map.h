// What a child learns of the course by clicking about: where each control led, which screens are menus (most
// of their controls lead on), and so how to get to the screens it has seen least.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel::headless {

class ScreenMap {
  public:
    /// A control of a screen: its name and array index.
    using Key = std::pair<std::string, int>;

    /// A screen came to the front.
    void arrived(const std::string& screen) { ++visits_[screen]; }
    /// These controls were within reach on `screen`.
    void saw(const std::string& screen, const std::vector<Key>& targets);
    /// On `screen`, a click on `control` left `front` in front (`screen` itself when it stayed). Called
    /// before the front screen's arrival, so a screen never visited is known as a discovery.
    void clicked(const std::string& screen, const Key& control, const std::string& front);

    /// Which of `targets` (the controls within reach on `screen`) lead on toward what is new: the untried
    /// controls of the screen, near by the known roads, where tried controls most often found new ones (this
    /// screen's own, or the first step of the road there); when no such hope is worth the walk, the first
    /// step toward the screen visited least. Empty when no known road leads on.
    std::vector<size_t> wayOn(const std::string& screen, const std::vector<Key>& targets) const;

    /// Which of `targets` were never clicked on `screen`.
    std::vector<size_t> untried(const std::string& screen, const std::vector<Key>& targets) const;
    /// Whether the screen's tried controls led to two other screens or more: a lesson leads only back.
    bool isMenu(const std::string& screen) const;
    /// The share of the screen's tried controls that led to a screen never visited before, counting one of
    /// each kind untried.
    double findingShare(const std::string& screen) const;
    /// How many times each screen came to the front.
    const std::map<std::string, long>& visits() const { return visits_; }

  private:
    struct Place {
        std::set<Key> offered;              // every control seen within reach
        std::map<Key, std::string> leadsTo; // the tried ones, and where each led last
        std::set<Key> discoveries;          // the tried ones that led to a screen never visited before
    };
    bool hasUntried(const std::string& screen) const;
    long visitsOf(const std::string& screen) const;

    std::map<std::string, Place> places_;
    std::map<std::string, long> visits_;
};

} // namespace zarnavel::headless
