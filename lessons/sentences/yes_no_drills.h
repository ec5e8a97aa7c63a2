// The two yes/no drills, yesnoトライ on be-verbs and yesnoいっぱんトライ on general verbs, and their folders
// \betry\ and \ysippan\: item n's picture and question n, and for items 15 to 28 the true statement "n" + n.
// Their short answers are recordings of \be-2\ and \ippan-2\, described with those folders.
#pragma once

#include "assets/catalogue.h"
#include "lessons/sentences/yes_no_drill.h"

#include <span>

namespace zarnavel {

std::span<const YesNoDrill> yesNoDrills();

/// Every file of the two folders.
void addYesNoDrillAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
