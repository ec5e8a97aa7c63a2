#include "lessons/phrases/classroom_commands.h"

#include "art/arrangement_keys.h"
#include "lessons/charts/tile_board.h"

#include <array>
#include <stdexcept>

namespace zarnavel {

namespace {

// A child stands, sits, handles a book, raises a hand, moves about or touches a part of the face; arrows
// and marks show which way and where. "Here" and "away" are the same gold spot, walked to or from. An arm is
// a skin-coloured line, rimmed where it lies on the face, so that a finger on the nose shows at tile size.
constexpr std::array<ClassroomCommand, kCommandCount> kCommands{{
    {"Stand up.", "🧍 34 52 84;🪑 74 66 48;arrow 92 48 92 14 #e03030"},
    {"Sit down.", "🪑 46 64 60;box 30 34 18 26 #ff9800 5;🧒 40 22 28;box 32 52 30 10 #607d8b 4;box 54 54 "
                  "9 30 #607d8b 4;"
                  "box 54 82 14 6 #37474f 3;arrow 86 20 86 56 #e03030"},
    {"Open your book.", "🧒 28 40 46;📖 66 70 48"},
    {"Close your book.", "🧒 28 40 46;📕 68 70 40"},
    {"Look at the board.",
     "box 36 8 60 40 #2f6b3a 2;line 44 20 70 20 #ffffff 2;line 44 32 84 32 #ffffff 2;🧒 26 72 44;"
     "arrow 40 54 52 44 #e03030"},
    {"Listen to the CD.", "😌 34 54 52;🎧 34 46 60;💿 78 74 28;🎶 80 24 24"},
    {"Raise your hand.", "line 60 76 78 34 #f5c28a 7;🧒 46 70 48;✋ 80 24 26"},
    {"Raise your both hands.",
     "line 36 76 20 34 #f5c28a 7;line 64 76 80 34 #f5c28a 7;🧒 50 70 48;✋ 18 24 26 flip;✋ 82 24 26"},
    {"Run.", "🏃"},
    {"Walk slowly.", "🚶 40 52 70;🐢 82 82 24"},
    {"Jump.", "ground #d8f0c0 84;box 34 88 32 6 #a8c498 3;🧍 50 38 60;line 40 72 40 80 #909090 2;"
              "line 50 74 50 82 #909090 2;line 60 72 60 80 #909090 2"},
    {"Dance.", "🕺 50 52 84;🎵 86 22 18;🎶 14 30 18"},
    {"Close your eyes.", "😌"},
    {"Open your eyes.", "😳"},
    {"Touch your head.",
     "line 90 100 86 48 #b07850 10;line 86 48 66 38 #b07850 10;line 90 100 86 48 #f5c28a 7;"
     "line 86 48 66 38 #f5c28a 7;🧒 46 62 60;line 68 38 40 36 #b07850 15;"
     "line 68 38 40 36 #f5c28a 12"},
    {"Touch your eyes.", "🫣"},
    {"Touch your mouth.", "🤭"},
    {"Touch your nose.",
     "🧒 50 44 80;ring 50 58 9 #e03030;line 84 100 52 60 #b07850 10;line 84 100 52 60 #f5c28a 7"},
    {"Touch your ears.",
     "line 22 100 24 62 #b07850 10;line 22 100 24 62 #f5c28a 7;line 78 100 76 62 #b07850 10;"
     "line 78 100 76 62 #f5c28a 7;🧒 50 48 62;✋ 23 56 22 flip;✋ 77 56 22"},
    {"Come here.", "ground #f3e6c8 70;dot 24 84 14 #ffd700;🚶 68 52 60;arrow 58 24 32 24 #e03030"},
    {"Go away.", "ground #f3e6c8 70;dot 24 84 14 #ffd700;🚶 64 52 60 flip;arrow 74 24 92 24 #e03030"},
    {"Be quiet.", "🤫"},
}};

// The quiz's feedback box and the board's picture frame are both about 285 pixels square.
constexpr int kPictureSize = 285;

} // namespace

const ClassroomCommand& classroomCommand(int n) {
    if (n < 1 || n > kCommandCount) throw std::out_of_range("no classroom command " + std::to_string(n));
    return kCommands[static_cast<size_t>(n - 1)];
}

std::string commandPicture(int n) {
    return art::arrangement(classroomCommand(n).picture);
}

std::string commandWaitingFace() {
    return art::arrangement("🧒 50 52 80");
}

void addClassroomCommandFiles(assets::Catalogue& c) {
    for (int n = 1; n <= kCommandCount; ++n) {
        c.english(numberedFile(kCommandFolder, n, ".wav"), std::string(classroomCommand(n).english));
        c.picture(numberedFile(kCommandFolder, n, ".jpg"), commandPicture(n), kPictureSize, kPictureSize);
    }
}

} // namespace zarnavel
