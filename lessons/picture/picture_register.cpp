#include "lessons/picture/picture_register.h"

namespace zarnavel {

void registerPictureLessons(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
