// How a Label of the frame is drawn, read the same way by the desktop host and the test host.
#pragma once

#include "art/label.h"
#include "art/sentence_labels.h"
#include "common/controls.h"
#include "common/window.h"

#include <vector>

namespace zarnavel {

/// The label's caption, font, resolved colours, alignment, border and card as the drawing library takes
/// them, as the label has them by itself.
inline art::LabelStyle ownLabelStyle(const Control& label) {
    art::LabelStyle style;
    style.caption = label.caption();
    style.points = label.font().points;
    style.bold = label.font().bold;
    style.italic = label.font().italic;
    style.underline = label.font().underline;
    style.fore = art::fromBgr(resolveColor(label.foreColor()));
    style.back = art::fromBgr(resolveColor(label.backColor()));
    style.opaque = label.opaque();
    style.align = label.align() == Align::Center  ? art::LabelStyle::Align::Center
                  : label.align() == Align::Right ? art::LabelStyle::Align::Right
                                                  : art::LabelStyle::Align::Left;
    style.border = label.border();
    if (label.design().card) style.card = art::fromBgr(resolveColor(*label.design().card));
    return style;
}

/// The labels of the label's sentence as they stand, in the window's order: the visible ones and the label
/// itself, which is at `self`. The label alone when it is in no sentence.
inline std::vector<art::SentenceLabel> sentenceOf(const Control& label, size_t& self) {
    auto member = [](const Control& c) {
        const Rect& r = c.rect();
        return art::SentenceLabel{ownLabelStyle(c), r.left, r.top, r.width, r.height};
    };
    if (label.design().sentence.empty()) {
        self = 0;
        return {member(label)};
    }
    std::vector<art::SentenceLabel> labels;
    for (const auto& c : label.window().controls()) {
        if (c.get() == &label) {
            self = labels.size();
            labels.push_back(member(label));
        } else if (c->kind() == Kind::Label && c->visible() &&
                   c->design().sentence == label.design().sentence) {
            labels.push_back(member(*c));
        }
    }
    return labels;
}

/// The label as it is drawn: a label of a sentence at the sentence's one size.
inline art::LabelStyle labelStyle(const Control& label) {
    size_t self = 0;
    const std::vector<art::SentenceLabel> labels = sentenceOf(label, self);
    if (labels.size() == 1) return labels.front().style;
    return art::sentenceStyles(labels)[self];
}

} // namespace zarnavel
