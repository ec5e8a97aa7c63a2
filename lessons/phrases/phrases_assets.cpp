#include "lessons/phrases/phrases_assets.h"

#include "lessons/phrases/short_replies.h"

namespace zarnavel {

namespace {

// The nine column faces of the reply buttons, at the buttons' size; the short-replies quiz shows them too.
void addShortReplyAssets(assets::Catalogue& c) {
    for (int column = 1; column <= 9; ++column)
        c.picture(replyColourFace(column), replyColourFaceKey(column), 49, 49);
    for (int n = 1; n <= kShortReplyCount; ++n)
        c.english(shortReplyRecording(n), std::string(shortReply(n).said()));
}

} // namespace

void addPhraseAssets(assets::Catalogue& catalogue) {
    addShortReplyAssets(catalogue);
}

} // namespace zarnavel
