// Stand-ins for the course menus that the quizzes' back buttons show.
#pragma once

#include "common/runtime.h"
#include "common/screen.h"

#include <memory>
#include <string>

namespace zarnavel::testing {

class StubMenu : public Screen {
  public:
    explicit StubMenu(std::string id) : Screen(std::move(id)) {}
    ScreenDesign design() const override { return {}; }
};

inline void registerStubMenus(Runtime& runtime) {
    runtime.add(std::make_unique<StubMenu>("アルファベット"));
    runtime.add(std::make_unique<StubMenu>("かず"));
}

} // namespace zarnavel::testing
