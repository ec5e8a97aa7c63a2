// How a Label of the frame is drawn, read the same way by the desktop host and the test host.
#pragma once

#include "art/label.h"
#include "common/controls.h"

namespace zarnavel {

/// The label's caption, font, resolved colours, alignment, border and card as the drawing library takes them.
inline art::LabelStyle labelStyle(const Control& label) {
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

} // namespace zarnavel
