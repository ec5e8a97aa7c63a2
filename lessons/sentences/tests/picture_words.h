// What the words of a sentence ask of its picture: I, you, this or that, whose, has and students, and of a
// general-verb sentence likes, goes or comes to, drives, which day, every day and after school, each shown by
// the one mark the pictures use for it. The sentence, sentence-building and conversation tests read it.
#pragma once

#include "art/key_format.h"
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/sentences/picture_marks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarnavel::testing {

/// An owner's field whichever way its arrow points and however small it stands: mine(Right) and
/// small(mine()) are still mine().
inline std::string anyWay(std::string field) {
    for (std::string_view way : {"owner;right;", "owner;both;"})
        if (size_t at = field.find(way); at != std::string::npos) field.erase(at + 6, way.size() - 6);
    while (field.starts_with("small;small;owner;"))
        field.erase(0, 6);
    return field;
}

/// The top-level fields of a scene key as it writes them (an owner's own figures stay inside its field),
/// without the "far;" of a thing over there and without the break between two lines.
inline std::vector<std::string> fieldsOf(std::string_view key) {
    std::vector<std::string> fields;
    for (size_t start = key.find('|'); start != std::string_view::npos;) {
        size_t end = key.find('|', start + 1);
        std::string field(key.substr(start + 1, end == std::string_view::npos ? end : end - start - 1));
        if (field.starts_with("far;")) field.erase(0, 4);
        if (field != "row") fields.push_back(std::move(field));
        start = end;
    }
    return fields;
}

/// The top-level figures of a scene key, an owner whichever way its arrow points.
inline std::vector<std::string> figuresOf(std::string_view key) {
    std::vector<std::string> figures = fieldsOf(key);
    std::ranges::transform(figures, figures.begin(), anyWay);
    return figures;
}

/// A figure as a scene key writes it.
inline std::string fieldOf(const art::Figure& figure) {
    std::string key = art::scene({figure});
    return key.substr(key.find('|') + 1);
}

inline bool isOwner(std::string_view field) {
    return field.starts_with("small;owner;") || field.starts_with("owner;");
}

/// The figures that the picture's owners point at, as the key writes them (an owner that begins the second
/// line points at the end of the first); only those of the owner `by` (its field, as figuresOf writes it)
/// when one is given.
inline std::vector<std::string> ownedFigures(std::string_view key, std::string_view by = {}) {
    const std::vector<std::string> fields = fieldsOf(key);
    std::vector<std::string> owned;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!isOwner(anyWay(fields[i])) || (!by.empty() && anyWay(fields[i]) != by)) continue;
        bool right = fields[i].find("owner;right;") != std::string::npos;
        bool both = fields[i].find("owner;both;") != std::string::npos;
        if ((!right || both) && i > 0) owned.push_back(fields[i - 1]);
        if ((right || both) && i + 1 < fields.size()) owned.push_back(fields[i + 1]);
    }
    return owned;
}

/// The words of an English line: letters and apostrophes.
inline std::vector<std::string> wordsOf(std::string_view english) {
    std::vector<std::string> words(1);
    for (char c : english) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'')
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

inline std::string lower(std::string word) {
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

/// The cast as the sentences name them.
inline constexpr std::array<std::pair<std::string_view, int>, 6> kCastNames{{{"Mail", marks::Mail},
                                                                             {"Bob", marks::Bob},
                                                                             {"Lisa", marks::Lisa},
                                                                             {"Daniel", marks::Daniel},
                                                                             {"Hana", marks::Hana},
                                                                             {"Hiroshi", art::kHiroshi}}};

/// The owners the words call for that the picture lacks, each named by its word ("your", "Hana's", "mine"),
/// with an owner for each possessive and no owner's arrow ending on the mark of another word. A name is its
/// owner's tag and a pocket is drawn on its owner: "My name is Hana.", "Bob's pocket" need no arrow. Empty
/// when it shows them all.
inline std::vector<std::string> missingOwners(std::string_view english, std::string_view picture) {
    using namespace marks;
    const std::vector<std::string> figures = figuresOf(picture);
    auto has = [&](const art::Figure& mark) { return std::ranges::count(figures, fieldOf(mark)) > 0; };
    const auto owners = std::ranges::count_if(figures, isOwner);
    // "Your" is someone pointed at as the owner: the pronoun board's boy, or the one a drill's child plays.
    const std::string pointedAt = fieldOf(whose({you()})) + "%7C";
    auto hasYours = [&] {
        return std::ranges::any_of(figures, [&](const std::string& f) { return f.starts_with(pointedAt); });
    };
    std::vector<std::string> missing;
    auto need = [&](bool shown, std::string_view word) {
        if (!shown) missing.emplace_back(word);
    };
    const std::vector<std::string> words = wordsOf(english);
    long possessives = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const std::string l = lower(w);
        const std::string next = i + 1 < words.size() ? lower(words[i + 1]) : "";
        if ((l == "my" && next == "name") || (l.ends_with("'s") && next == "pocket")) continue;
        if (l == "my" || l == "mine") need(has(mine()), w);
        if (l == "your" || l == "yours") need(hasYours(), w);
        if (l == "our" || l == "ours") need(has(ours()), w);
        if (l.ends_with("'s"))
            for (auto [castName, member] : kCastNames)
                if (w == std::string(castName) + "'s") need(has(whose({cast(member)})), w);
        possessives += l == "my" || l == "mine" || l == "your" || l == "yours" || l == "our" || l == "ours" ||
                       l.ends_with("'s");
    }
    need(owners >= possessives, "an owner for each possessive");
    // An owner's arrow ends on the one it says is owned, never on the mark of another word beside them.
    const std::vector<std::string> wordMarks{fieldOf(me()),
                                             fieldOf(you()),
                                             fieldOf(liking()),
                                             fieldOf(asked()),
                                             fieldOf(where()),
                                             fieldOf(when()),
                                             fieldOf(small(emoji("🤝"))),
                                             fieldOf(small(emoji("❤️")))};
    for (const std::string& owned : ownedFigures(picture))
        need(std::ranges::count(wordMarks, owned) == 0, "an owner pointing at a mark");
    return missing;
}

/// The marks the words call for that the picture lacks, each named by its word ("I", "your", "Hana's", "that
/// over there"); "I" also when the picture marks I and the words do not say it ("we" is I among others).
/// Empty when it shows them all.
inline std::vector<std::string> missingMarks(std::string_view english, std::string_view picture) {
    using namespace marks;
    const std::vector<std::string> figures = figuresOf(picture);
    auto has = [&](const art::Figure& mark) { return std::ranges::count(figures, fieldOf(mark)) > 0; };
    std::vector<std::string> missing;
    auto need = [&](bool shown, std::string_view word) {
        if (!shown) missing.emplace_back(word);
    };
    const std::vector<std::string> words = wordsOf(english);
    // "My name is Hana." is Hana saying who she is.
    const bool saysI =
        std::ranges::any_of(words, [](const std::string& w) { return w == "I" || lower(w) == "we"; }) ||
        std::ranges::search(words, std::vector<std::string>{"My", "name"}).size() > 0;
    need(saysI == has(me()), "I");
    for (const std::string& w : words) {
        const std::string l = lower(w);
        if (l == "you" || l == "this" || l == "that") need(has(you()), w);
        if (l == "that") need(picture.find("|far;") != std::string_view::npos, "that over there");
    }
    std::ranges::copy(missingOwners(english, picture), std::back_inserter(missing));
    return missing;
}

/// The ink of one figure of a scene drawn as `b`, within the place the layout gives it.
inline art::testing::Extent inkOf(const art::Bitmap& b, const art::FigurePlace& place) {
    art::testing::Extent e;
    for (int y = std::max(0, int(place.top)); y < std::min(b.height, int(place.top + place.height) + 1); ++y)
        for (int x = std::max(0, int(place.left)); x < std::min(b.width, int(place.left + place.width) + 1);
             ++x)
            if (art::testing::inked(b, x, y)) {
                ++e.count;
                e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            }
    return e;
}

/// What keeps the thing that the finger of `there` points at from reading as over there, beside the same
/// thing pointed at in `here`, both drawn at side by side pixels: over there it stands higher, at most four
/// fifths as tall, farther from the finger, and still tall enough to see. Empty when it reads so. The thing
/// is the figure drawn over there, or else the first after the finger.
inline std::vector<std::string> unlikeOverThere(const std::string& here, const std::string& there, int side) {
    struct Pointing {
        art::testing::Extent finger, thing;
    };
    auto pointing = [&](const std::string& key) {
        const art::Bitmap b = art::render(key, side, side);
        const std::vector<art::FigurePlace> places = art::sceneLayout(key, side, side);
        const art::detail::KeyFields fields(key);
        const std::string pointer = fieldOf(marks::you());
        Pointing p;
        size_t finger = 0, thing = 0;
        for (size_t i = 1; i < fields.size(); ++i) {
            if (fields.text(i) == pointer && finger == 0) finger = i;
            if (fields.text(i).starts_with("far;") || (finger > 0 && thing == 0 && i == finger + 1))
                thing = i;
        }
        if (finger > 0) p.finger = inkOf(b, places.at(finger - 1));
        if (thing > 0) p.thing = inkOf(b, places.at(thing - 1));
        return p;
    };
    const Pointing near = pointing(here), far = pointing(there);
    auto height = [](const art::testing::Extent& e) { return e.bottom - e.top + 1; };
    auto middle = [](const art::testing::Extent& e) { return (e.top + e.bottom) / 2.0; };
    std::vector<std::string> unlike;
    if (near.thing.count == 0 || far.thing.count == 0 || near.finger.count == 0 || far.finger.count == 0)
        return {"a finger and the thing it points at"};
    if (middle(far.thing) >= middle(near.thing)) unlike.emplace_back("higher up");
    if (height(far.thing) * 5 > height(near.thing) * 4) unlike.emplace_back("smaller");
    if (far.thing.left - far.finger.right < near.thing.left - near.finger.right + side / 20)
        unlike.emplace_back("farther from the finger");
    if (height(far.thing) < 16) unlike.emplace_back("tall enough to see");
    return unlike;
}

/// How many pixels high each owner of a scene is drawn at side by side pixels: the rows of ink down the
/// middle of its figures, its red arrows left out.
inline std::vector<int> ownerHeights(const std::string& key, int side) {
    const art::Bitmap b = art::render(key, side, side);
    auto arrowRed = [&](int x, int y) {
        art::testing::Pixel p = art::testing::at(b, x, y);
        return p.r > 180 && p.g < 110 && p.b < 110;
    };
    std::vector<int> heights;
    for (const art::FigurePlace& owner : art::sceneLayout(key, side, side)) {
        if (owner.owners.empty()) continue;
        int top = side, bottom = -1;
        for (const art::FigurePlace& f : owner.owners)
            for (int y = std::max(0, int(f.top)); y < std::min(side, int(f.top + f.height) + 1); ++y)
                for (int x = int(f.left + f.width / 4); x <= int(f.left + f.width * 3 / 4); ++x)
                    if (art::testing::inked(b, x, y) && !arrowRed(x, y))
                        top = std::min(top, y), bottom = std::max(bottom, y);
        heights.push_back(std::max(0, bottom - top + 1));
    }
    return heights;
}

/// Who the sentence is about: its first word after a leading "do" or "does", lower case.
inline std::string subjectOf(std::string_view english) {
    for (const std::string& w : wordsOf(english))
        if (lower(w) != "do" && lower(w) != "does") return lower(w);
    return {};
}

/// The words of an English line, lower case, between spaces, so that a phrase is found whole: " go to ".
inline std::string spacedWords(std::string_view english) {
    std::string text = " ";
    for (const std::string& w : wordsOf(english))
        text += lower(w) + " ";
    return text;
}

inline bool saysPhrase(std::string_view spaced, std::string_view phrase) {
    return spaced.find(" " + std::string(phrase) + " ") != std::string_view::npos;
}

/// What the picture of any line lacks of the two things every folder draws alike: the open hands where the
/// Japanese says もっている (holds a thing, where かっている keeps a pet and がいます has a sister), and the
/// people board's pupil for a student the words do not name as someone drawn as themselves (Hiroshi, my old
/// brother), a boy where the words say he, and junior high school's pupils in its uniform. Empty when it
/// shows them.
inline std::vector<std::string> unshownHoldingAndStudents(std::string_view english, std::string_view japanese,
                                                          std::string_view picture) {
    using namespace marks;
    const std::string text = spacedWords(english);
    auto says = [&](std::string_view word) { return saysPhrase(text, word); };
    std::vector<std::string> missing;
    // The hands are a figure of a scene, or a part of an arrangement that holds the thing up.
    const std::string_view hands = "🤲";
    if (japanese.find("もって") != std::string_view::npos && picture.find(hands) == std::string_view::npos)
        missing.emplace_back("has: the open hands");
    const bool someone = std::ranges::any_of(
        std::initializer_list<std::string_view>{"mail", "bob", "lisa", "daniel", "hana", "hiroshi", "brother",
                                                "sister", "mother", "father"},
        says);
    // A graduation cap would say university: a school's pupils carry their school bags, and he is a boy.
    // Junior high school's pupils wear its uniform instead: the little pupils' bag says primary school.
    const bool he = says("he");
    if (says("junior high school")) {
        if (picture.find("uniform ") == std::string_view::npos || picture.find("🎒") != std::string_view::npos)
            missing.emplace_back("junior high school: pupils in its uniform, no school bag");
    } else if ((says("student") || says("students")) && !someone &&
               picture.find((he ? boyStudent() : student()).field) == std::string_view::npos) {
        missing.emplace_back(he ? "he is a student: the pupil as a boy"
                                : "student: the people board's pupil with a school bag");
    }
    return missing;
}

/// What the picture lacks of a general-verb sentence's students, has, likes, cats, goes or comes to, drives,
/// days, every day and after school, one line each, and a day, every day or after school it shows that the
/// words do not say. Empty when it shows them all.
inline std::vector<std::string> unshownWords(std::string_view english, std::string_view japanese,
                                             std::string_view picture) {
    using namespace marks;
    const std::string text = spacedWords(english);
    auto says = [&](std::string_view phrase) { return saysPhrase(text, phrase); };
    // Inside its field too: a small walker is still the walker.
    auto shows = [&](const art::Figure& f) { return picture.find(f.field) != std::string_view::npos; };
    std::vector<std::string> missing = unshownHoldingAndStudents(english, japanese, picture);
    auto expect = [&](bool shown, std::string_view what) {
        if (!shown) missing.emplace_back(what);
    };
    if (says("like") || says("likes")) {
        if (says("don't") || says("doesn't"))
            expect(shows(emoji("💔")), "doesn't like: the broken heart");
        else
            expect(shows(liking()), "likes: the heart");
    }
    if (says("cats")) expect(shows(cats()), "cats: the two cat faces");
    if (says("go to") || says("goes to")) expect(shows(walker()), "goes to: the walker facing the place");
    if (says("come to") || says("comes to"))
        expect(shows(walker()) && picture.find("👋") != std::string_view::npos,
               "comes to: the walker and a hand waving at the place");
    if (says("drive") || says("drives"))
        expect(picture.find("arrangement;🚘") != std::string_view::npos, "drives: a driver");
    expect(says("every day") == shows(everyDay()), "every day: the board's every-day picture, only then");
    expect(says("after school") == shows(afterSchool()), "after school: the school at sunset, only then");
    for (const DayWord& d : std::span(kDayWords).first(7)) {
        const std::string day = lower(std::string(d.word.english));
        expect((says(day) || says(day + "s")) == shows(onDay(d.word.english)),
               std::string(d.word.english) + ": its calendar leaf, only then");
    }
    return missing;
}

/// Both rules' findings on a sentence's picture: who and whose, then what they do, have and are, and when.
inline std::vector<std::string> sentenceUnshown(std::string_view english, std::string_view japanese,
                                                std::string_view picture) {
    std::vector<std::string> all = missingMarks(english, picture);
    std::ranges::copy(unshownWords(english, japanese, picture), std::back_inserter(all));
    return all;
}

} // namespace zarnavel::testing
