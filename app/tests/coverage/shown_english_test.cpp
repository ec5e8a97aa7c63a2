// The English a child can read anywhere in the course is spelt right: every caption the walks saw, every
// caption of a screen's design, every text of the lesson tables, every recording's text and every word a
// picture writes.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/tests/coverage/course_walk.h"
#include "art/render.h"
#include "assets/catalogue.h"
#include "host/headless/harness.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversations.h"
#include "lessons/hill_race/hill_race_quiz.h"
#include "lessons/hill_race/hill_races.h"
#include "lessons/romaji/romaji_keyboard.h"
#include "lessons/sentence_building/be_builder.h"
#include "lessons/sentence_building/general_verb_builder.h"
#include "lessons/sentence_building/wh_builder.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/transformer_lessons.h"
#include "lessons/sentences/wh_lessons.h"
#include "lessons/sentences/yes_no_drills.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace zarnavel {
namespace {

/// Every text a screen can show or a recording says, each with where it comes from.
std::map<std::string, std::string> everyText() {
    std::map<std::string, std::string> texts;
    auto add = [&](std::string_view text, std::string_view where) {
        if (!text.empty()) texts.emplace(std::string(text), std::string(where));
    };
    for (const auto& [caption, screen] : courseWalk().captions)
        add(caption, "a walk from " + screen);

    headless::Harness h;
    registerAllScreens(h.runtime());
    for (const std::string& id : h.runtime().screenIds())
        for (const ControlDesign& control : h.runtime().find(id)->design().controls)
            add(control.caption, id + " " + control.name);

    assets::Catalogue pack;
    addAllAssets(pack);
    for (const assets::Entry& e : pack.entries()) {
        if (e.kind == assets::EntryKind::English) add(e.text, e.relPath);
        if (e.kind == assets::EntryKind::Picture)
            for (const std::string& written : art::writtenTexts(e.artKey))
                add(written, e.relPath);
    }

    for (const auto& race : makeHillRaces())
        for (const RaceItem& item : static_cast<const HillRaceQuiz&>(*race).config().items)
            add(item.prompt, race->id());
    for (auto words : {BeSentenceBuilder::words(), GeneralVerbBuilder::words(), WhQuestionBuilder::words()})
        for (const BuilderWord& w : words) {
            add(w.text, w.label);
            add(w.capital, w.label);
        }
    for (const TransformerContent& lesson : transformerLessons()) {
        for (const SentenceForms* forms : {lesson.statements, lesson.questions, lesson.negatives})
            for (const SentenceForm& form : *forms) {
                add(form.english, lesson.id);
                add(form.note, lesson.id);
            }
        for (const AnswerSubject& subject : lesson.answers)
            for (const ShortAnswer& side : {subject.yes, subject.no}) {
                add(side.english, lesson.id);
                add(side.note, lesson.id);
            }
    }
    for (const WhLesson& lesson : whLessons())
        for (const WhLines* lines : {lesson.questions, lesson.answers})
            for (const WhLine& line : *lines)
                add(line.english, lesson.id);
    for (const YesNoDrill& drill : yesNoDrills())
        for (const DrillItem& item : *drill.items) {
            add(item.question, drill.id);
            add(item.trueStatement, drill.id);
        }
    for (const ChoiceQuizConfig& quiz : choiceQuizzes())
        for (const ChoiceQuestion& q : quiz.questions) {
            add(q.question.english, quiz.id);
            for (const ChoiceText& answer : q.answers)
                add(answer.english, quiz.id);
        }
    for (const ConversationContent& talk : conversations())
        for (const ScriptLine& line : talk.lines)
            add(line.english, talk.id);
    return texts;
}

const std::map<std::string, std::string>& texts() {
    static const std::map<std::string, std::string> all = everyText();
    return all;
}

TEST(ShownEnglish, NoTextHoldsAMisspellingThatTheCourseOnceShowed) {
    // Each as it stood, with enough around it to tell it from a right word.
    const std::string_view misspelt[] = {
        "Waht",         "coffe ",       "coffe.",      "water melon", "pencilcase",
        "grand father", "grand mother", "jounior",     "Austlaria",   "enciles",
        "Danie ",       "doesn't l ",   "Mai ",        "Whrer",       "studeis",
        "Thry're",      "realy",        "She like ",   "Yes are a",   "misic",
        "likes cook,",  "form Cairns",  "is big cake", "seven five",  "hotdog",
    };
    // And the captions that ended without their stop, or with a comma for it.
    const std::string_view unended[] = {"I don't know,", "She is in the kitchen,", "It is an apple"};
    EXPECT_TRUE(texts().contains("What's this?")) << "the texts were gathered";
    for (const auto& [text, where] : texts()) {
        const std::string padded = text + " ";
        for (std::string_view slip : misspelt)
            EXPECT_EQ(padded.find(slip), std::string::npos) << where << ": \"" << text << "\"";
        for (std::string_view slip : unended)
            EXPECT_NE(text, slip) << where;
    }
}

/// The words of a text a child reads as English: runs of Latin letters, with an apostrophe inside.
std::vector<std::string> englishWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto end = [&] {
        while (!word.empty() && word.back() == '\'')
            word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) || (c == '\'' && !word.empty()))
            word.push_back(c);
        else
            end();
    }
    end();
    return words;
}

std::string lower(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(ShownEnglish, EveryEnglishWordIsInTheDictionaryOrANameOfTheCourse) {
    std::ifstream list("/usr/share/dict/american-english");
    ASSERT_TRUE(list) << "the word list of Debian's wamerican";
    std::set<std::string> known;
    for (std::string word; std::getline(list, word);)
        known.insert(lower(word));
    // The people and places of the course and its own name; the dog's bark; the wrong form that a note on
    // adding s warns of ("studys", not "studies"); the romaji of the keyboard's keys.
    for (const char* name : {"Mail", "Bob", "Lisa", "Daniel", "Hana", "Hiroshi", "Takeshi", "Yuki", "Candy",
                             "Cairns", "Zarnavel", "Baw", "studys"})
        known.insert(lower(name));
    for (const Syllable& s : syllables())
        known.insert(std::string(s.romaji));
    std::map<std::string, std::string> unknown;
    for (const auto& [text, where] : texts())
        for (const std::string& word : englishWords(text)) {
            std::string plain = lower(word);
            if (plain.size() == 1 || known.contains(plain)) continue;
            if (plain.ends_with("'s") && known.contains(plain.substr(0, plain.size() - 2))) continue;
            // The plural of a capital abbreviation: "CDs".
            if (word.size() > 2 && word.back() == 's' && std::isupper(static_cast<unsigned char>(word[0])) &&
                std::isupper(static_cast<unsigned char>(word[word.size() - 2])) &&
                known.contains(plain.substr(0, plain.size() - 1)))
                continue;
            unknown.emplace(word, where + ": \"" + text + "\"");
        }
    for (const auto& [word, seen] : unknown)
        ADD_FAILURE() << word << " in " << seen;
}

} // namespace
} // namespace zarnavel
