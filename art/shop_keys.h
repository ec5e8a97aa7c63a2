// Key builders of the shop: its clerk.
#pragma once

#include "art/keys.h"

#include <string>

namespace art {

/// The shop's clerk, a grown man dressed as a cook: a tall white hat, a moustache and a white apron over a
/// red-and-white neckerchief; not one of the cast. Open or Closed mouth (Puzzled draws Closed).
std::string cook(Mood mood);

} // namespace art
