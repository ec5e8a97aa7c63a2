// Hana's family is drawn alike in every folder: a sister is a girl, never the mother's grown-up figure, and
// she stands beside the sibling whose sister she is, clearly taller and in the big pupils' school uniform
// when she is the older one and clearly smaller when she is the younger, so that the two sisters are told
// apart wherever they appear.
#include "art/key_format.h"
#include "art/scene_keys.h"
#include "common/asset_path.h"
#include "lessons/dialogue/conversation_pictures.h"
#include "lessons/dialogue/conversations.h"
#include "lessons/dialogue/tests/cast_figures.h"
#include "lessons/dialogue/tests/worded_pictures.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/word_item.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/picture_words.h"
#include "lessons/sentences/wh_lessons.h"
#include "lessons/sentences/yes_no_drills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarnavel::testing {
namespace {

// Someone or something as a picture draws them, left to right: an emoji, or "cast N".
struct Drawn {
    std::string who;
    double height;
    bool uniformed = false; ///< in the big pupils' uniform
};

constexpr std::string_view kPeople[] = {"👧", "👦", "🧒", "🙋", "👨", "👩"};

bool person(const Drawn& d) {
    return d.who.starts_with("cast ") || std::ranges::count(kPeople, d.who) > 0;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in{std::string(text)};
    while (std::getline(in, piece, separator))
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// An arrangement's glyphs and cast figures, `side` being the height of its square.
void partsDrawn(std::string_view parts, double side, std::vector<Drawn>& out) {
    for (const std::string& part : split(parts, ';')) {
        std::vector<std::string> words = split(part, ' ');
        if (words.empty()) continue;
        if (words[0] == "cast" && words.size() >= 5) {
            out.push_back({"cast " + words[1], side * std::stod(words[4]) / 100});
        } else if (words[0] == "uniform" && words.size() >= 5) {
            out.push_back({words[1] == "girl" ? "👧" : "👦", side * std::stod(words[4]) / 100, true});
        } else if (std::string_view("sky ground box dot ring line arrow text leaf").find(words[0]) ==
                   std::string_view::npos) {
            bool placed = words.size() >= 4 && std::isdigit(static_cast<unsigned char>(words[3][0]));
            out.push_back({words[0], side * (placed ? std::stod(words[3]) : 90) / 100});
        }
    }
}

// A scene's figures in their places; an owner counts as its tallest person, the one its arrow speaks for.
void sceneDrawn(std::string_view key, const std::vector<art::FigurePlace>& places, std::vector<Drawn>& out) {
    art::detail::KeyFields fields(key);
    for (size_t i = 1; i < fields.size() && i - 1 < places.size(); ++i) {
        const art::FigurePlace& at = places[i - 1];
        std::vector<std::string> parts = split(fields.text(i), ';');
        while (!parts.empty() && (parts[0] == "small" || parts[0] == "far" || parts[0] == "turned" ||
                                  parts[0].starts_with("#")))
            parts.erase(parts.begin());
        if (parts.empty() || parts[0] == "row") continue;
        std::string_view field = fields.text(i);
        if (parts[0] == "owner") {
            std::vector<Drawn> owners;
            sceneDrawn(field.substr(field.find("scene")), at.owners, owners);
            auto tallest =
                std::ranges::max_element(owners, {}, [](const Drawn& d) { return person(d) ? d.height : 0; });
            if (tallest != owners.end()) out.push_back(*tallest);
        } else if (parts[0] == "arrangement") {
            partsDrawn(field.substr(field.find(';', field.find("arrangement")) + 1), at.height, out);
        } else if (parts[0] == "cast" && parts.size() > 1) {
            out.push_back({"cast " + parts[1], at.height});
        } else if (parts.size() > 1) {
            out.push_back({parts[1], at.height});
        }
    }
}

std::vector<Drawn> drawn(const std::string& key) {
    std::vector<Drawn> out;
    if (key.starts_with("scene|"))
        sceneDrawn(key, art::sceneLayout(key, 200, 200), out);
    else if (key.starts_with("arrangement|"))
        partsDrawn(art::detail::KeyFields(key).text(1), 200, out);
    return out;
}

// The girls that stand beside a sibling clearly taller than them (the older sister) and clearly smaller
// (the younger); the older one in the big pupils' uniform, the younger one without.
struct Sisters {
    bool older = false, younger = false;
};

Sisters sistersIn(const std::string& key) {
    const std::vector<Drawn> d = drawn(key);
    Sisters s;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[i].who != "👧") continue;
        for (size_t j : {i - 1, i + 1}) {
            if (j >= d.size() || !person(d[j]) || d[j].who == "👨" || d[j].who == "👩") continue;
            s.older = s.older || (d[i].height >= 1.3 * d[j].height && d[i].uniformed);
            s.younger = s.younger || (d[i].height <= 0.75 * d[j].height && !d[i].uniformed);
        }
    }
    return s;
}

bool says(const std::string& words, std::string_view what) {
    return words.find(what) != std::string::npos;
}

// The mother's figure, and not a woman at work (👩‍🍳) whose emoji begins with it.
bool drawsTheMother(const std::string& key) {
    for (size_t at = key.find("👩"); at != std::string::npos; at = key.find("👩", at + 1))
        if (key.compare(at + std::string_view("👩").size(), 3, "\u200d") != 0) return true;
    return false;
}

// Every picture of the course that can show Hana's family, with all the words it is shown with.
std::map<std::string, std::pair<std::string, std::string>> everyFamilyPicture() {
    std::map<std::string, std::pair<std::string, std::string>> all; // name: key, words
    auto add = [&](const std::string& name, const std::string& key, std::string_view english,
                   std::string_view japanese) {
        auto& [k, words] = all[name];
        k = key;
        words += std::string(english) + " " + std::string(japanese) + " ";
    };
    for (const SentenceFolder& f : sentenceFolders())
        for (int k = 1; k <= 27; ++k) {
            const SentenceForm& s = (*f.statements)[static_cast<size_t>(k - 1)];
            add(std::string(f.folder) + std::to_string(k), sentencePicture(f.folder, k), s.english,
                s.translation);
        }
    for (const WhLesson& l : whLessons())
        for (int k = 1; k <= kWhQuestions; ++k) {
            const WhLine &q = (*l.questions)[k - 1], &a = (*l.answers)[k - 1];
            add(std::string(l.folder) + std::to_string(k), sentencePicture(l.folder, k), q.english,
                q.translation);
            add(std::string(l.folder) + std::to_string(k + kWhQuestions),
                sentencePicture(l.folder, k + kWhQuestions), a.english, a.translation);
        }
    for (const YesNoDrill& d : yesNoDrills())
        for (int n = 1; n <= static_cast<int>(d.items->size()); ++n) {
            const DrillItem& item = (*d.items)[static_cast<size_t>(n - 1)];
            const std::string name = std::string(d.folder) + std::to_string(n);
            add(name, sentencePicture(d.folder, n), item.question, item.japaneseQuestion);
            add(name, sentencePicture(d.folder, n), item.trueStatement, item.japaneseStatement);
        }
    // An illustration shows what the line that puts it up says.
    for (const auto& [name, p] : wordedDialoguePictures())
        for (const WordedLine& line : p.lines)
            add(name, p.key, line.english, line.japanese);
    for (int k = 1; k <= static_cast<int>(kPronounWords.size()); ++k) {
        const PronounWord& w = kPronounWords[static_cast<size_t>(k - 1)];
        add("naniga " + std::string(w.word.english), wordPicture(w.word), w.word.english, w.word.japanese);
        if (!w.usage.english.empty())
            add("naniga " + std::string(w.usage.english), wordPicture(w.usage), w.usage.english,
                w.usage.japanese);
    }
    for (const WordItem& w : kAnimalWords)
        add("doubutu " + std::string(w.english), wordPicture(w), w.english, w.japanese);
    return all;
}

TEST(FamilyPictures, EverySisterIsAGirlBesideHerSiblingTallerOrSmallerAsTheWordsSay) {
    int sisters = 0;
    for (const auto& [name, shown] : everyFamilyPicture()) {
        const auto& [key, words] = shown;
        if (!says(words, "sister") && !says(words, "おねえさん") && !says(words, "いもうと")) continue;
        ++sisters;
        SCOPED_TRACE(name + ": " + words);
        const bool parents = says(words, "mother") || says(words, "おかあさん") || says(words, "family");
        EXPECT_TRUE(parents || !drawsTheMother(key)) << "a sister is drawn with the mother's figure";
        const Sisters s = sistersIn(key);
        const bool older = says(words, "old sister") || says(words, "おねえさん");
        const bool younger = says(words, "young sister") || says(words, "いもうと");
        const bool several = says(words, "sisters");
        const bool girl = std::ranges::any_of(drawn(key), [](const Drawn& d) { return d.who == "👧"; });
        EXPECT_TRUE(!(older || several) || s.older)
            << "the older sister stands taller than her sibling, in her school uniform";
        EXPECT_TRUE(!(younger || several) || s.younger)
            << "the younger sister stands smaller than her sibling";
        EXPECT_TRUE(older || younger || several || !girl || s.older || s.younger)
            << "a sister beside her sibling";
        EXPECT_TRUE(!several || drawsCast(key, 5)) << "Hana among her sisters is her own figure";
    }
    EXPECT_GE(sisters, 20) << "the pictures that show a sister are found";
}

// The father is one man wherever he is shown: the family pictures' father, whose moustache marks him a grown
// man beside the boys, and at his work too, never another man such as the teacher emoji.
TEST(FamilyPictures, EveryFatherIsTheFamilysFatherWithHisMoustache) {
    int fathers = 0;
    for (const auto& [name, shown] : everyFamilyPicture()) {
        const auto& [key, words] = shown;
        // A grandfather is his own figure, also where a quiz asks whether he is the father.
        if (!says(" " + words, " father") && !says(words, "おとうさん")) continue;
        if (says(words, "おじいさん")) continue;
        ++fathers;
        SCOPED_TRACE(name + ": " + words);
        EXPECT_TRUE(says(key, "👨") && says(key, "moustache")) << "the father with his moustache";
        EXPECT_FALSE(says(key, "👨‍")) << "no other man";
    }
    EXPECT_GE(fathers, 12) << "the pictures that show a father are found";
}

// In かいわ the family that Hana and Bob speak of is Hana's: where a line that puts up a picture says my or
// your father, mother or old sister, the picture is the conversation's own, with Hana's arrow on that one,
// not a board's picture drawn round a plain child.
TEST(FamilyPictures, TheFamilyOfTheConversationCarriesHanasArrow) {
    using namespace marks;
    struct Relation {
        std::string_view words;
        std::vector<std::string> drawnWith; ///< all of it in the figure that shows them
    };
    const Relation kRelations[] = {
        {" father", {"👨", "moustache"}}, {" mother", {"👩"}}, {" old sister", {"uniform girl"}}};
    const std::string hanas = anyWay(fieldOf(whose({cast(Hana)})));
    int relations = 0;
    for (const ConversationContent& c : conversations()) {
        if (c.id != "かいわ") continue;
        for (const ScriptLine& line : c.lines)
            for (const LineStep& step : line.steps) {
                const std::string text = spacedWords(line.english);
                if (step.kind != StepKind::Show || step.control != "Image7" ||
                    (!saysPhrase(text, "my") && !saysPhrase(text, "your")))
                    continue;
                const std::string shown = canonicalAssetName(step.file);
                for (const Relation& r : kRelations) {
                    if (text.find(r.words) == std::string::npos) continue;
                    auto drawsIt = [&](const std::string& figure) {
                        return std::ranges::all_of(r.drawnWith, [&](const std::string& mark) {
                            return figure.find(mark) != std::string::npos;
                        });
                    };
                    ++relations;
                    SCOPED_TRACE(std::string(line.english) + ": " + shown);
                    if (!shown.starts_with(c.folder)) {
                        ADD_FAILURE() << "a picture of another folder, drawn round another child";
                        continue;
                    }
                    EXPECT_TRUE(std::ranges::any_of(ownedFigures(conversationPicture(shown), hanas), drawsIt))
                        << "Hana's arrow on her" << r.words;
                }
            }
    }
    EXPECT_GE(relations, 5) << "her sister's bag, her father and mother, her father the teacher, her sister";
}

} // namespace
} // namespace zarnavel::testing
