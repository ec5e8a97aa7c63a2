/*
 * Lays out a grid of three rows by nine reply buttons and answers a click with a sound, a large
 * caption and a moving mouth. The constructor ties each button to playReply and Timer1 to the
 * mouth flap. The flap works from two fields of the screen, mouthFrame and replyBeats, so
 * playReply sets both before it starts the mouth.
 */
#include "lessons/phrases/reply_board.h"

#include "art/keys.h"
#include "lessons/phrases/short_replies.h"

#include <array>

namespace zarnavel {

namespace {

constexpr const char* kMouth = "Image2";
constexpr const char* kReply = "Label28";

// Image1 is the back button and Image2 the mouth, so reply 1 sits on Image3 and reply 27 on
// Image29.
std::string buttonName(int n) {
    return "Image" + std::to_string(n + 2);
}

// Rows 2 and 3 stand at these lefts; row 1 eight pixels further left.
constexpr std::array<int, 9> kButtonLefts{48, 160, 272, 392, 504, 608, 720, 832, 944};
constexpr std::array<int, 3> kButtonTops{280, 432, 592};
constexpr std::array<int, 3> kLabelTops{336, 488, 648};

// The mouth opens once a beat; the closed frame of the last beat ends the run.
int stopFrame(int beats) {
    // A beat takes an open and a closed frame, so three beats stop at frame 6. Four beats stop at
    // 10 because the schedule has no entry for 8 or 9: the last opening, at frame 7, is held for
    // three ticks.
    return beats >= 4 ? 10 : 2 * beats;
}

} // namespace

// The stop test reads replyBeats at the tick, not at construction, so one flap serves replies of
// any length.
ShortReplyBoard::ShortReplyBoard()
    : StarPressScreen("こたえる"),
      mouth(*this, mouthFrame,
            {.timer = "Timer1",
             .target = fixedTarget(*this, kMouth),
             .open = "\\hako\\kuchi.jpg",
             .closed = "\\hako\\kuchitoji.jpg",
             .count = FrameCount::AfterIncrement,
             .schedule = scheduleTable({{1, MouthShape::Open},
                                        {2, MouthShape::Closed},
                                        {3, MouthShape::Open},
                                        {4, MouthShape::Closed},
                                        {5, MouthShape::Open},
                                        {6, MouthShape::Closed},
                                        {7, MouthShape::Open},
                                        {10, MouthShape::Closed}}),
             .isLast = [this](int frame) { return frame == stopFrame(replyBeats); }}) {
    addBackButton("Image1", "えいご");
    for (int n = 1; n <= kShortReplyCount; ++n) {
        addStarPress(buttonName(n));
        onClick(buttonName(n), [this, n] { playReply(n); });
    }
    onTick("Timer1", [this] { mouth.tick(); });
}

ScreenDesign ShortReplyBoard::design() const {
    std::vector<ControlDesign> rows{
        Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image(kMouth, 104, 32, 185, 185).pic(art::mouth(art::Mouth::Closed)),
        Label(kReply, 312, 112, 657, 73).size(48).centered().transparent().bordered(),
    };
    for (int n = 1; n <= kShortReplyCount; ++n) {
        // Reply 12 gives row 1 and column 3, so its button stands at left 272, top 432; reply 3,
        // in row 0, stands at 264.
        int row = (n - 1) / 9, column = replyColumn(n);
        int left = kButtonLefts[static_cast<size_t>(column - 1)] - (row == 0 ? 8 : 0);
        rows.push_back(Image(buttonName(n), left, kButtonTops[static_cast<size_t>(row)], 49, 49)
                           .pic(replyColourFaceKey(column))
                           .hand());
    }
    for (int n = 1; n <= kShortReplyCount; ++n) {
        const ShortReply& reply = shortReply(n);
        int row = (n - 1) / 9, column = replyColumn(n);
        // Replies 8 and 21 have the two longest Japanese texts and get taller labels.
        int height = n == 8 || n == 21 ? 81 : 65;
        rows.push_back(Label("Label" + std::to_string(n), reply.labelLeft,
                             kLabelTops[static_cast<size_t>(row)], reply.labelWidth, height)
                           .text(std::string(reply.japanese))
                           .size(20.25)
                           .centered()
                           .fore(kWindowText)
                           .back(column % 2 == 1 ? 0x00C0FFFF : 0x00FFFFC0));
    }
    rows.push_back(Timer("Timer1", 100, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void ShortReplyBoard::load() {
    playEntrySound("\\ongen\\top.wav");
    replyBeats = 1;
    mouthFrame = 0;
}

// A click while the mouth still moves replaces both the frame and the beats, so the old reply's
// remaining frames are dropped.
void ShortReplyBoard::playReply(int n) {
    const ShortReply& reply = shortReply(n);
    showPicture(image(buttonName(n)), replyColourFace(replyColumn(n)));
    playSound(shortReplyRecording(n));
    label(kReply).setCaption(std::string(reply.english));
    mouthFrame = 0;
    replyBeats = reply.beats;
    // A running countdown goes on, so the new reply's first frame comes within 100 ms.
    mouth.start(false, FlapRestart::KeepCountdown);
}

} // namespace zarnavel
