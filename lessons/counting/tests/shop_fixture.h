// What the shop tests share: the shop entered from its menu, its controls by role and readings of what the
// child sees and hears there.
#pragma once

#include "lessons/counting/shop_script.h"
#include "lessons/counting/tests/counting_fixture.h"
#include "lessons/picture/character_cast.h"

namespace zarnavel::testing {

inline constexpr const char* kAsk = "Image42";
inline constexpr const char* kBuy = "Image43";
inline constexpr const char* kLeave = "Image44";
inline constexpr const char* kDontBuy = "Image45";
inline constexpr int kBob = 2;

inline std::string food(int k) {
    return "Image" + std::to_string(k);
}
inline std::string slot(int j) {
    return "Image" + std::to_string(30 + j);
}
inline std::string foodPicture(int k) {
    return "\\tabemono\\" + std::to_string(k) + ".jpg";
}

class ShopTest : public CountingTest {
  protected:
    ShopTest() { enter("かいもの"); }

    /// Start, and the customer arrives 2.1 s later with 300 + 100 x `draw` yen; the log starts there.
    void arrive(int draw) {
        h.scriptIndex(draw, 8);
        h.click("Image41");
        h.advance(2100);
        h.clearLog();
    }
    /// Label1 (the price tag), Label3 to Label7 (both speakers' lines and the money).
    Strings speech() const {
        Strings seen;
        for (int n : {1, 3, 4, 5, 6, 7})
            seen.push_back(h.caption("Label" + std::to_string(n)));
        return seen;
    }
    /// The pictures of the ten basket slots, empty where none.
    Strings basket() const {
        Strings seen;
        for (int j = 1; j <= 10; ++j)
            seen.push_back(h.picture(slot(j)));
        return seen;
    }
    /// 'o' open, 'c' closed, 'd' the design picture at rest: the clerk, then the customer.
    std::string mouths() const {
        auto face = [this](const char* name, const std::string& open, const std::string& closed) {
            std::string p = h.picture(name);
            return p == open ? 'o' : p == closed ? 'c' : p.starts_with("design:") ? 'd' : '?';
        };
        return {face("Image28", std::string(kClerkOpen), std::string(kClerkClosed)),
                face("Image30", castPicture(kBob, art::Mood::Open), castPicture(kBob, art::Mood::Closed))};
    }
    /// Buys food k and waits for its payment.
    void buy(int k) {
        h.click(food(k));
        h.click(kBuy);
        h.advance(3100);
    }
    int customerLeft() const { return h.rect("Image30").left; }
};
} // namespace zarnavel::testing
