#include "lessons/picture/picture_assets.h"

namespace zarnavel {

void addPictureAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
