/*
 * Ties a MouseDown to the star picture; e.index picks the pressed member of a control array.
 */
#include "lessons/charts/star_press.h"

namespace zarnavel {

void StarPressScreen::addStarPress(const std::string& control) {
    onMouseDown(control, [this, control](const EventArgs& e) { starPress(image(control, e.index)); });
}

void StarPressScreen::starPress(Control& tile) {
    showPicture(tile, kStarPicture);
}

} // namespace zarnavel
