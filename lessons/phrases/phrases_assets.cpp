#include "lessons/phrases/phrases_assets.h"

#include "lessons/phrases/classroom_commands.h"
#include "lessons/phrases/flag_commands.h"
#include "lessons/phrases/greetings.h"
#include "lessons/phrases/introductions.h"
#include "lessons/phrases/short_replies.h"
#include "lessons/picture/character_cast.h"

namespace zarnavel {

namespace {

constexpr int kIntroductionPictureSize = 353;
constexpr int kSentenceGapMs = 3000;

// The nine column faces of the reply buttons, at the buttons' size; the short-replies quiz shows them too.
void addShortReplyAssets(assets::Catalogue& c) {
    for (int column = 1; column <= 9; ++column)
        c.picture(replyColourFace(column), replyColourFaceKey(column), 49, 49);
    for (int n = 1; n <= kShortReplyCount; ++n)
        c.english(shortReplyRecording(n), shortReply(n).said());
}

// \aisatsu\: the cast's faces (the greeting quiz's puzzled too), the backgrounds and plates of the times of
// day, the names in the plain voice, and each side's phrases in a voice of its own, whichever characters
// the scene draws.
void addGreetingAssets(assets::Catalogue& c) {
    addCastPictures(c, {art::Mood::Closed, art::Mood::Open, art::Mood::Puzzled});
    for (int n = 1; n <= static_cast<int>(kTimesOfDay.size()); ++n) {
        c.picture(timeOfDay(n).background, timeOfDayArt(n), 497, 193);
        for (bool pressed : {false, true})
            c.picture(timePlate(n, pressed), timePlateArt(n, pressed), 105, 41);
    }
    for (int n = 1; n <= kCastSize; ++n)
        c.english(aisatsuRecording(n), std::string(castMember(n).name));
    for (const PhraseRecording& phrase : kPhraseRecordings)
        c.englishWithin(aisatsuRecording(phrase.number), std::string(phrase.said),
                        phrase.side == Greeter::First ? assets::Speaker::First : assets::Speaker::Second,
                        phrase.withinMs);
}

// \syoukai\: each member's three pictures, and its four sentences in its own voice; the first three end
// before the next begins, 3 seconds later.
void addIntroductionAssets(assets::Catalogue& c) {
    for (int n = 1; n <= kIntroductions; ++n) {
        for (int k = 1; k <= 3; ++k)
            c.picture(introductionPicture(n, k), introductionArt(n, k), kIntroductionPictureSize,
                      kIntroductionPictureSize);
        assets::Speaker voice = castMember(n).speaker;
        const Introduction& intro = introduction(n);
        for (int k = 1; k <= 3; ++k)
            c.englishWithin(introductionRecording(n, k), std::string(intro.said[static_cast<size_t>(k - 1)]),
                            voice, kSentenceGapMs);
        c.english(introductionRecording(n, 4), std::string(intro.said[3]), voice);
    }
}

// \hata\: the sixteen commands and the eight words, the flag boy in each state (at the flag game's size)
// and the single flags (at the board's frame).
void addFlagAssets(assets::Catalogue& c) {
    for (int k = 1; k <= static_cast<int>(kFlagCommands.size()); ++k)
        c.english(flagRecording(k), flagCommand(k).said());
    for (size_t i = 0; i < kFlagWords.size(); ++i)
        c.english(flagRecording(17 + static_cast<int>(i)), std::string(kFlagWords[i]));
    for (int k = 1; k <= 4; ++k)
        c.picture(flagPicture(k), flagPictureArt(k), 337, 337);
    for (int k = 5; k <= 9; ++k)
        c.picture(flagPicture(k), flagPictureArt(k), 241, 249);
}

} // namespace

void addPhraseAssets(assets::Catalogue& catalogue) {
    addShortReplyAssets(catalogue);
    addGreetingAssets(catalogue);
    addIntroductionAssets(catalogue);
    addFlagAssets(catalogue);
    addClassroomCommandFiles(catalogue);
}

} // namespace zarnavel
