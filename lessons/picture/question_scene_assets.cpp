#include "lessons/picture/question_scene_assets.h"

#include "art/clock_keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/clock_times.h"
#include "lessons/picture/scene_questions.h"

namespace zarnavel {
namespace {

constexpr int kClockSize = 225; // the large clock; the buttons and the quiz's tiles scale it down
// The thing's word follows its opener 380 ms after the opener starts.
constexpr int kOpenerMs = 380;

assets::Speaker voiceOf(int castNumber) {
    return castMember(castNumber).speaker;
}

} // namespace

void addQuestionSceneAssets(assets::Catalogue& c) {
    addCastPictures(c, {art::Mood::Closed, art::Mood::Open});

    // これなに and なにいろ: Bob asks, Mail answers.
    for (const SceneQuestion& q : {kWhatIsThisQuestion, kWhatColourQuestion})
        c.english(q.sound, std::string(q.english), voiceOf(2));
    c.englishWithin("\\korenani\\itisa.wav", "It's a", voiceOf(1), kOpenerMs);
    c.englishWithin("\\korenani\\itis.wav", "It's", voiceOf(1), kOpenerMs);

    // じかん: Hana asks, Daniel answers.
    c.english(kWhatTimeQuestion.sound, std::string(kWhatTimeQuestion.english), voiceOf(5));
    for (int k = 1; k <= static_cast<int>(kClockTimes.size()); ++k) {
        c.english(numberedFile(kClockFolder, k, ".wav"), std::string(clockTime(k).english), voiceOf(4));
        c.picture(numberedFile(kClockFolder, k, ".jpg"), clockTimePicture(k), kClockSize, kClockSize);
    }
    c.picture("\\jikan\\time.jpg", art::clockSpin(0), kClockSize, kClockSize);
    for (int frame = 1; frame <= 6; ++frame)
        c.picture(numberedFile("\\jikan\\time", frame, ".jpg"), art::clockSpin(frame), kClockSize,
                  kClockSize);
}

} // namespace zarnavel
