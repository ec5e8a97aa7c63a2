// かいもの's purchases: the hand-over and the payment into the next basket slot, the refusals beyond the
// money or the tenth food, and a purchase settled for the food and price of its Buy whatever else is clicked.
#include "lessons/counting/tests/shop_fixture.h"

namespace zarnavel::testing {
namespace {

// Times count from the Buy at t, with Ask 500 ms earlier, so two exchanges overlap: the price
// reply falls due at t + 2000 and the hand-over at t + 2100.
TEST_F(ShopTest, APurchaseIsHandedOverAndPaidIntoTheNextBasketSlot) {
    arrive(4);
    h.click(food(8));
    h.click(kAsk);
    h.advance(500);
    int64_t t = h.now();
    h.click(kBuy);
    EXPECT_EQ(speech(), (Strings{"120", "This one please.", "これひとつ、ください。", "", "", "\\700"}));
    std::string talk;
    for (int tick = 1; tick <= 10; ++tick) {
        h.advance(100);
        talk += mouths()[1];
    }
    EXPECT_EQ(talk, "cooccccccc") << "the cycle begun at Ask ends 0.9 s after it, and none starts for Buy";
    // By now the hand-over lines have replaced those of the price reply given 100 ms before, while
    // the money is still untouched.
    h.advanceTo(t + 2100);
    EXPECT_EQ(speech(), (Strings{"120", "This one please.", "これひとつ、ください。", "Here you are.",
                                 "はい、どうぞ。", "\\700"}));
    EXPECT_EQ(basket(), Strings(10, ""));
    // Two readings 1 ms apart pin the payment to 3100 ms after Buy: 700 - 120 = 580.
    h.advanceTo(t + 3099);
    EXPECT_EQ(h.caption("Label7"), "\\700");
    h.advance(1);
    EXPECT_EQ(h.picture(slot(1)), foodPicture(8));
    EXPECT_EQ(h.caption("Label7"), "\\580");
    EXPECT_EQ(h.picture("Image29"), foodPicture(8)) << "the food stays on the counter";
    EXPECT_EQ(heard(t), (Strings{"-500 \\nedan\\27.wav", "0 \\nedan\\28.wav", "2000 \\nedan\\8.wav",
                                 "2100 \\kotaeru\\19.wav", "3100 \\ongen\\yes.wav"}));

    // No food is clicked again: the one left on the counter can be bought straight away, and 580 -
    // 120 leaves 460.
    h.click(kBuy);
    h.advance(3100);
    EXPECT_EQ(h.picture(slot(2)), foodPicture(8)) << "the same food again, into the next slot";
    EXPECT_EQ(h.caption("Label7"), "\\460");
}

TEST_F(ShopTest, BuyIsRefusedBeyondTheMoneyAndNothingElseChanges) {
    arrive(4);
    h.click(food(2)); // the melon, 1000 yen
    h.click(kAsk);
    // The reply comes 2.5 s after Ask and a mouth cycle lasts 0.9 s, so 3.5 s is just past both.
    h.advance(3500); // the reply given, both mouths at rest
    h.clearLog();
    h.click(kBuy);
    EXPECT_EQ(speech(), (Strings{"1000", "", "おかねが、たりません。", "", "", "\\700"}));
    EXPECT_EQ(h.played(), Strings{"\\ongen\\piko.wav"});
    EXPECT_FALSE(h.timer("Timer2").enabled() || h.timer("Timer3").enabled()) << "no mouth moves";
    // An accepted purchase hands over at 2.1 s and pays at 3.1 s; waiting 4 s shows that neither
    // follows a refusal.
    h.advance(4000);
    EXPECT_EQ(basket(), Strings(10, ""));
    EXPECT_EQ(h.played(), Strings{"\\ongen\\piko.wav"});
}

TEST_F(ShopTest, TheBasketTakesTenFoodsRowByRowAndRefusesTheEleventh) {
    arrive(8); // 1100 yen
    const int foods[] = {1, 5, 7, 16, 18, 26, 1, 5, 7, 16};
    Strings expected;
    for (int k : foods) {
        buy(k);
        expected.push_back(foodPicture(k));
    }
    EXPECT_EQ(basket(), expected);
    // Five slots make a row: slot 6 is back at the left edge of slot 1, and 32 pixels below its
    // top, 376 + 32 = 408.
    EXPECT_EQ(h.rect(slot(6)), (Rect{216, 408, 33, 33}));
    EXPECT_EQ(h.caption("Label7"), "\\570");
    h.clearLog();
    // Food 1 costs 60 yen and 570 are left, so the full basket is the reason for this refusal, not
    // the money.
    buy(1);
    EXPECT_EQ(h.caption("Label4"), "もう、もてません。");
    EXPECT_EQ(h.played(), Strings{"\\ongen\\piko.wav"});
    EXPECT_EQ(h.caption("Label7"), "\\570");
}

TEST_F(ShopTest, EqualMoneyIsAcceptedAndLeavesNothing) {
    arrive(2); // 500 yen
    buy(11);   // beef, 450
    buy(5);    // tomato, 50
    EXPECT_EQ(h.caption("Label7"), "\\0");
    EXPECT_EQ(basket()[1], foodPicture(5));
    h.clearLog();
    buy(16);
    EXPECT_EQ(h.caption("Label4"), "おかねが、たりません。");
    EXPECT_EQ(h.played(), Strings{"\\ongen\\piko.wav"});
}

TEST_F(ShopTest, APurchaseIsSettledForItsOwnFoodAndNothingButFoodsAndAskTouchesIt) {
    arrive(4);
    h.click(food(8)); // rice, 120
    h.click(kBuy);
    int64_t t = h.now();
    h.advance(300);
    h.click(food(2)); // the melon on the counter instead
    // Press and release are separate here so that the face can be read while the button is held.
    h.press(kBuy);
    EXPECT_EQ(h.picture(kBuy), std::string(kShopButtons[1].face)) << "no second Buy";
    h.release(kBuy);
    h.click(kDontBuy);
    h.click(kLeave);
    // The melon still lying there shows that Don't buy and Leave did nothing, since either would
    // have emptied the counter.
    EXPECT_EQ(h.picture("Image29"), foodPicture(2));
    h.advanceTo(t + 1000);
    h.click(kAsk);
    h.advanceTo(t + 3100);
    EXPECT_EQ(basket()[0], foodPicture(8));
    EXPECT_EQ(basket()[1], "");
    EXPECT_EQ(h.caption("Label7"), "\\580");
    h.advanceTo(t + 3500);
    EXPECT_EQ(h.caption("Label5"), "It's 1000yen.") << "Ask answered for the melon";
    EXPECT_EQ(heard(t), (Strings{"0 \\nedan\\28.wav", "1000 \\nedan\\27.wav", "2100 \\kotaeru\\19.wav",
                                 "3100 \\ongen\\yes.wav", "3500 \\nedan\\2.wav"}));

    // Once paid, Buy, Don't buy and Leave work again; the melon is refused, and Leave goes.
    h.clearLog();
    h.click(kBuy);
    EXPECT_EQ(h.caption("Label4"), "おかねが、たりません。");
    h.click(kLeave);
    EXPECT_EQ(h.caption("Label3"), "Goodbye.");

    // A purchase cut short by Start takes nothing.
    arrive(4);
    h.click(food(8));
    h.click(kBuy);
    // 2.5 s lies between the hand-over and the payment, so Start cuts in when the food is handed
    // over but not yet paid.
    h.advance(2500);
    h.scriptIndex(1, 8);
    h.click("Image41");
    // The old payment would have fallen 600 ms after Start; 5 s covers that and the new arrival,
    // whose 400 yen must stay whole.
    h.advance(5000);
    EXPECT_EQ(basket(), Strings(10, ""));
    EXPECT_EQ(h.caption("Label7"), "\\400");
    EXPECT_EQ(h.played(), (Strings{"\\nedan\\28.wav", "\\kotaeru\\19.wav", "\\nedan\\29.wav"}));
}
} // namespace
} // namespace zarnavel::testing
