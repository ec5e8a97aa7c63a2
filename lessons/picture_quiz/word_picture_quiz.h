// The picture quiz frame: an English word, reply, command or time is heard and shown large, and the child
// clicks the one tile among many that stands for it. Each quiz of the frame is a table of data.
#pragma once

#include "lessons/listening_quiz/listening_quiz.h"
#include "lessons/picture/word_item.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

/// An item's answer tile and the caption its question shows.
struct QuizTile {
    std::string_view caption; ///< Label1 while the item is asked
    Rect place;
    std::string face; ///< the tile's design picture; it never changes
};

/// Everything one picture quiz is made of.
struct PictureQuizMember {
    QuizConfig config;
    ControlDesign prompt;              ///< Label1, empty until the first question
    std::vector<QuizTile> tiles;       ///< item k is tiles[k - 1]
    std::vector<ControlDesign> extras; ///< labels that stand on the quiz: words, meanings, marks
};

/// The places of the things quiz, which most picture quizzes keep.
QuizLayout frameLayout();
/// The things quiz's prompt label.
ControlDesign framePrompt();
/// A quiz on the frame's places with the frame's 5000 ms answer time.
QuizConfig frameConfig(std::string id, std::string parent, std::string_view folder, int items);

/// The tiles of a word list: item k's caption the list's English, its face the list's picture.
template <size_t N>
std::vector<QuizTile> wordTiles(const std::array<WordItem, N>& words, const std::array<Rect, N>& places) {
    std::vector<QuizTile> tiles;
    for (size_t i = 0; i < N; ++i)
        tiles.push_back({words[i].english, places[i], wordPicture(words[i])});
    return tiles;
}

/// `WordPictureQuiz`: the engine with the member's tiles, captions and labels. The tiles have no pressed look
/// and keep their faces for the whole visit; the labels answer nothing.
class WordPictureQuiz : public ListeningQuiz {
  public:
    explicit WordPictureQuiz(PictureQuizMember member);

  protected:
    std::vector<ControlDesign> screenControls() const override;
    void showItem() override;

  private:
    PictureQuizMember member_;
};

} // namespace zarnavel
