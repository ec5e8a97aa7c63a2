// The pictures of the conversation quizzes and of the conversations, each with the lines it is shown with,
// for the tests that hold a picture against its words.
#pragma once

#include "common/asset_path.h"
#include "lessons/dialogue/choice_pictures.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/dialogue/conversation_pictures.h"
#include "lessons/dialogue/conversations.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel::testing {

/// The sizes the screens show them at: a quiz's question picture, a conversation's illustration.
inline constexpr int kQuizSide = 297, kIllustrationWidth = 273, kIllustrationHeight = 257;

struct WordedLine {
    std::string_view english, japanese;
};

struct WordedPicture {
    std::string key;
    std::vector<WordedLine> lines;
    bool conversation = false; ///< an illustration of a conversation, not a quiz's question picture
    int width = 0, height = 0; ///< as its screen shows it
};

/// Every question picture of the quizzes with its question and its right answer, and every illustration
/// of the conversations with each line that puts it up, by name ("\situmon3\7", "\kaiwa3\205.jpg").
inline std::map<std::string, WordedPicture> wordedDialoguePictures() {
    std::map<std::string, WordedPicture> all;
    for (const ChoiceQuizConfig& q : choiceQuizzes())
        for (int n = 1; n <= q.questionCount(); ++n) {
            const ChoiceQuestion& c = q.questions[static_cast<size_t>(n - 1)];
            all[std::string(q.folder) + std::to_string(n)] = {
                choicePicture(q.folder, n),
                {{c.question.english, c.question.japanese}, {c.answers[0].english, c.answers[0].japanese}},
                false,
                kQuizSide,
                kQuizSide};
        }
    for (const ConversationContent& c : conversations())
        for (const ScriptLine& line : c.lines)
            for (const LineStep& step : line.steps)
                if (std::string shown = canonicalAssetName(step.file);
                    step.kind == StepKind::Show && step.control == "Image7" && shown.starts_with(c.folder)) {
                    WordedPicture& p = all[shown];
                    p = {conversationPicture(shown), p.lines, true, kIllustrationWidth, kIllustrationHeight};
                    p.lines.push_back({line.english, line.japanese});
                }
    return all;
}

} // namespace zarnavel::testing
