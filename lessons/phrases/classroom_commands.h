// The 22 classroom commands of the phrase course: command n is "\sinasai\n.wav" (the command spoken) and
// "\sinasai\n.jpg" (a child doing it) on every screen that speaks or shows it; the board of the commands
// (here) and its quiz (lessons/picture_quiz/) read them here.
#pragma once

#include "assets/catalogue.h"

#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kCommandFolder = "\\sinasai\\";
inline constexpr int kCommandCount = 22;

struct ClassroomCommand {
    std::string_view english; ///< as the course writes it; its recording says the same
    std::string_view picture; ///< a child doing it (art::arrangement), no word on it
};

/// Command n, 1 to 22.
const ClassroomCommand& classroomCommand(int n);
/// The art key of a child doing command n: "\sinasai\n.jpg" and the quiz's tile n.
std::string commandPicture(int n);
/// A smiling child's face, shown where a command's picture will come.
std::string commandWaitingFace();
/// "\sinasai\1.wav" to "\sinasai\22.wav" and "\sinasai\1.jpg" to "\sinasai\22.jpg".
void addClassroomCommandFiles(assets::Catalogue& catalogue);

} // namespace zarnavel
