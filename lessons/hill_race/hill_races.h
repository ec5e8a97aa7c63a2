// The eight hill races of the grammar and word courses, and the folder \tango1try\ that only たんご1トライ
// loads: picture and recording k (1 to 35) show and say word k.
#pragma once

#include "assets/catalogue.h"
#include "common/screen.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zarnavel {

inline constexpr std::string_view kTango1Folder = "\\tango1try\\";

/// be1トライ, be2トライ, いっぱん1トライ, いっぱん2トライ, wh1トライ, wh2トライ, たんご1トライ and
/// たんご2トライ.
std::vector<std::unique_ptr<Screen>> makeHillRaces();

/// Every file of \tango1try\.
void addTango1Assets(assets::Catalogue& catalogue);

} // namespace zarnavel
