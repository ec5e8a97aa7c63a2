// The three conversation screens: かいわ (be-verbs), かいわ2 (general verbs, with Candy the dog) and かいわ3
// (wh-questions), each a ConversationPlayer with its content.
#pragma once

#include "lessons/dialogue/conversation_player.h"

#include <span>

namespace zarnavel {

/// かいわ, かいわ2 and かいわ3, in this order.
std::span<const ConversationContent> conversations();

} // namespace zarnavel
