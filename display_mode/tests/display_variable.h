// Sets or clears $DISPLAY for the life of an object and gives the old value back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zarnavel::tarvex::test_support {

class DisplayVariable {
  public:
    /// nullptr clears the variable.
    explicit DisplayVariable(const char* value) {
        if (const char* old = std::getenv("DISPLAY")) saved_ = old;
        if (value)
            setenv("DISPLAY", value, 1);
        else
            unsetenv("DISPLAY");
    }
    ~DisplayVariable() {
        if (saved_)
            setenv("DISPLAY", saved_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

  private:
    std::optional<std::string> saved_;
};

} // namespace zarnavel::tarvex::test_support
