// What the transformer tests share: the four lessons with their course menus, and readings of what the child
// sees and hears.
#pragma once

#include "common/window.h"
#include "host/headless/harness.h"
#include "lessons/sentences/sentence_transformer.h"
#include "lessons/sentences/sentences_register.h"
#include "lessons/sentences/transformer_lessons.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

/// The lesson by form name.
inline const TransformerContent& lessonNamed(std::string_view id) {
    for (const TransformerContent& lesson : transformerLessons())
        if (lesson.id == id) return lesson;
    throw std::logic_error("no lesson " + std::string(id));
}

/// Everything visible of every control: picture, caption and visibility, by name.
using Look = std::map<std::string, std::tuple<std::string, std::string, bool>>;

class TransformerFixture {
  public:
    TransformerFixture() {
        h.add(registerTitleAndMenus);
        h.add(registerSentenceLessons);
    }
    /// Shows a lesson with an empty log, as its menu would.
    void enter(std::string_view id) {
        h.show(id);
        h.clearLog();
    }
    Look look() {
        Look all;
        for (const auto& c : h.runtime().front()->window()->controls())
            all[c->name()] = {h.picture(c->name()), c->caption(), c->visible()};
        return all;
    }
    /// The four lines, Label1 to Label4.
    Strings lines() const {
        return {h.caption("Label1"), h.caption("Label2"), h.caption("Label3"), h.caption("Label4")};
    }
    /// The faces of the question, yes, no and negative buttons.
    Strings faces() const {
        return {h.picture("Image29"), h.picture("Image30"), h.picture("Image31"), h.picture("Image32")};
    }
    void sentence(int k) { h.click("Image" + std::to_string(k)); }

    headless::Harness h;
};

} // namespace zarnavel::testing
