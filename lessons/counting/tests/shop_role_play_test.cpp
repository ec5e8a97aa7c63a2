// かいもの: Bob walks in with random money and is greeted; the buttons act only in their states; prices are
// asked and replied to; he refuses, leaves with his basket, or a new customer comes with Start.
#include "art/label.h"
#include "host/label_style.h"
#include "lessons/counting/tests/shop_fixture.h"

namespace zarnavel::testing {
namespace {

TEST_F(ShopTest, TheCustomerWalksInAndArrivesWithHisMoneyAndTheClerkGreetsHim) {
    EXPECT_EQ(h.rect("Image30"), (Rect{-220, 152, 193, 209})) << "out of sight at entry";
    EXPECT_EQ(h.picture("Image30"), "design:" + castArt(kBob, art::Mood::Closed));
    EXPECT_EQ(h.picture("Image28"), "design:" + clerkArt(false));
    EXPECT_EQ(speech(), (Strings{"", "", "", "", "", ""}));
    EXPECT_EQ(h.caption("Label2"), "\\");
    // The draws give 400, 700 and 1100 yen. From the second round on, Start is clicked with the
    // previous customer still at the counter, so he also has to jump back to -220.
    for (int draw : {1, 4, 8}) {
        SCOPED_TRACE(draw);
        h.scriptIndex(draw, 8);
        h.clearLog();
        h.click("Image41");
        int64_t t = h.now();
        EXPECT_EQ(h.picture("Image41"), "\\hako\\start.jpg");
        // He moves 20 pixels every 100 ms. Twenty steps bring him to -220 + 400 = 180, and the
        // 21st, at 2100 ms, to the counter at 200.
        for (int step = 1; step <= 20; ++step) {
            h.advanceTo(t + 100 * step);
            ASSERT_EQ(customerLeft(), -220 + 20 * step);
        }
        EXPECT_EQ(h.caption("Label7"), "") << "the money shows only at the arrival";
        h.click(food(1));
        EXPECT_EQ(h.picture("Image29"), "") << "no food before the arrival";
        h.advance(100);
        EXPECT_EQ(h.rect("Image30"), (Rect{200, 152, 193, 209}));
        EXPECT_EQ(speech(), (Strings{"", "", "", "May I help you?", "いらっしゃいませ。",
                                     "\\" + std::to_string(300 + 100 * draw)}));
        EXPECT_EQ(heard(t), (Strings{"2100 \\nedan\\29.wav"}));
        // The greeting starts the clerk's cycle at the arrival. Frames follow at 100 to 900 ms,
        // and the tenth reading checks that the mouth then rests.
        std::string talk;
        for (int tick = 1; tick <= 10; ++tick) {
            h.advance(100);
            talk += mouths()[0];
        }
        EXPECT_EQ(talk, "oocoocoocc") << "nine frames, ending closed";
        EXPECT_EQ(h.rect("Image30").left, 200) << "he stays at the counter";
    }
}

TEST_F(ShopTest, TheMoneyCaptionKeepsItsBackslashWhichTheLabelDrawsAsTheYenSign) {
    arrive(4);
    ASSERT_EQ(h.caption("Label7"), "\\700");
    const Control& money = h.control("Label7");
    // Both styles come from the same control and differ in nothing but the caption, so a
    // difference in pixels can come only from the text.
    art::LabelStyle drawn = labelStyle(money), yen = drawn;
    yen.caption = "¥700";
    EXPECT_EQ(art::renderLabel(drawn, 97, 41).pixels, art::renderLabel(yen, 97, 41).pixels);
    // The counter-check: without the sign the picture must differ, otherwise the equality above
    // would also hold for a label that draws no sign at all.
    yen.caption = "700";
    EXPECT_NE(art::renderLabel(drawn, 97, 41).pixels, art::renderLabel(yen, 97, 41).pixels);
    drawn = labelStyle(h.control("Label2"));
    yen = drawn;
    yen.caption = "¥";
    EXPECT_EQ(art::renderLabel(drawn, 17, 49).pixels, art::renderLabel(yen, 17, 49).pixels);
}

TEST_F(ShopTest, ButtonsActOnlyInTheirStatesAndOtherwiseShowNoPressedFace) {
    // The order matters: the setup below puts a food on the counter for every state from
    // FoodOnCounter on, so a state that needs none has to stand before it.
    enum State { Waiting, WalkingIn, InShop, FoodOnCounter, Purchasing, Leaving };
    struct Case {
        State state;
        const char* name;
        std::string live; ///< Ask, Buy, Leave, Don't buy; and the foods
    };
    // Adjacent literals join into one string of five characters, read by index: 0 to 3 for the
    // buttons in the order of buttons[], 4 for the foods. A letter means live, '-' dead.
    for (const Case& c : {Case{Waiting, "waiting",
                               "----"
                               "-"},
                          Case{WalkingIn, "walking in",
                               "----"
                               "-"},
                          Case{InShop, "in the shop",
                               "--L-"
                               "f"},
                          Case{FoodOnCounter, "a food",
                               "ABLD"
                               "f"},
                          Case{Purchasing, "a purchase",
                               "A---"
                               "f"},
                          Case{Leaving, "leaving",
                               "----"
                               "-"}}) {
        SCOPED_TRACE(c.name);
        const char* buttons[] = {kAsk, kBuy, kLeave, kDontBuy};
        // Each control gets its own fresh setup, because trying a live one moves the shop on to
        // another state.
        for (int b = 0; b < 5; ++b) {
            SCOPED_TRACE(b);
            // Into the state afresh.
            h.click("Image27");
            enter("かいもの");
            if (c.state != Waiting) h.click("Image41");
            // 1000 ms stops him halfway through the 2100 ms walk; the other states after Start
            // need him at the counter.
            h.advance(c.state == WalkingIn ? 1000 : 2100);
            // Food 5 costs 50 yen, less than the 300 every customer has at least, so the Buy below
            // is accepted whatever the draw.
            if (c.state >= FoodOnCounter) h.click(food(5));
            if (c.state == Purchasing) h.click(kBuy);
            if (c.state == Leaving) h.click(kLeave);
            // Half a second stays inside the states that pass by themselves: a purchase lasts 3100
            // ms, and a leaving customer takes his first step after 2100 ms.
            h.advance(500);
            const Strings before = speech();
            const std::string counter = h.picture("Image29");
            h.clearLog();
            bool live = c.live[static_cast<size_t>(b)] != '-';
            if (b == 4) {
                h.click(food(9));
                EXPECT_EQ(h.picture("Image29"), live ? foodPicture(9) : counter);
                continue;
            }
            // A dead button is compared with whatever it showed before the press, as that may be
            // its design picture or the face left by an earlier click.
            std::string design = h.picture(buttons[b]);
            h.press(buttons[b]);
            // kShopButtons is indexed by b, so buttons[] has to keep the same order as that table.
            EXPECT_EQ(h.picture(buttons[b]),
                      live ? pressedPicture(std::string(kShopButtons[b].face)) : design);
            h.release(buttons[b]);
            EXPECT_EQ(h.picture(buttons[b]), live ? std::string(kShopButtons[b].face) : design);
            if (!live) {
                EXPECT_EQ(speech(), before);
                EXPECT_EQ(h.picture("Image29"), counter);
                EXPECT_TRUE(h.played().empty());
            } else {
                EXPECT_FALSE(h.played().empty());
            }
        }
    }
}

TEST_F(ShopTest, AskGivesOneReplyTwoAndAHalfSecondsOnForTheFoodOnTheCounterThen) {
    arrive(4);
    h.click(food(3));
    EXPECT_EQ(h.picture("Image29"), foodPicture(3));
    EXPECT_TRUE(h.played().empty()) << "a food click is silent";
    h.click(food(1));
    int64_t t = h.now();
    EXPECT_EQ(speech(), (Strings{"", "", "", "", "", "\\700"})) << "the greeting goes, the money stays";
    h.click(kAsk);
    EXPECT_EQ(speech(), (Strings{"", "How much is this?", "これは、いくらですか。", "", "", "\\700"}));
    h.advanceTo(t + 1000);
    // The second Ask repeats the question and its sound but does not put off the reply, which
    // still comes 2500 ms after the first.
    h.click(kAsk);
    h.advanceTo(t + 2499);
    EXPECT_EQ(h.caption("Label5"), "");
    h.advance(1);
    EXPECT_EQ(speech(), (Strings{"60", "How much is this?", "これは、いくらですか。", "It's 60yen.",
                                 " それは、60えんです。", "\\700"}));
    // A reply of its own for the second Ask would come at t + 3500; the wait runs well past that,
    // and the log holds one.
    h.advance(5000);
    EXPECT_EQ(heard(t), (Strings{"0 \\nedan\\27.wav", "1000 \\nedan\\27.wav", "2500 \\nedan\\1.wav"}));

    // A food changed before the reply: the reply is for the food on the counter when it comes.
    h.clearLog();
    t = h.now();
    h.click(kAsk);
    h.advance(1000);
    // Changing the food clears the question but leaves the reply pending, so at t + 2500 the price
    // and sound are those of food 17, with Label3 and Label4 empty.
    h.click(food(17));
    EXPECT_EQ(speech(), (Strings{"", "", "", "", "", "\\700"}));
    h.advanceTo(t + 2500);
    EXPECT_EQ(speech(), (Strings{"450", "", "", "It's 450yen.", " それは、450えんです。", "\\700"}));
    EXPECT_EQ(heard(t), (Strings{"0 \\nedan\\27.wav", "2500 \\nedan\\17.wav"}));
}

TEST_F(ShopTest, AReplyWithNoFoodOnTheCounterIsDropped) {
    for (const char* refusal : {kDontBuy, kLeave}) {
        SCOPED_TRACE(refusal);
        arrive(4);
        h.click(food(6));
        h.click(kAsk);
        int64_t t = h.now();
        h.advance(500);
        h.click(refusal);
        h.advanceTo(t + 2500);
        EXPECT_EQ(h.caption("Label1"), "");
        EXPECT_FALSE(h.timer("Timer4").enabled());
        // Label5 is not empty in both rounds: after Leave the clerk's thanks come 2000 ms later,
        // at t + 2500, the very moment the dropped reply was due. Hence the check against the
        // reply's text.
        EXPECT_NE(h.caption("Label5"), "It's 100yen.");
        h.advanceTo(t + 2600);
        // This compares pointers, not text. It works because the loop variable is a copy of kLeave
        // itself; a literal with the same letters need not compare equal.
        EXPECT_EQ(mouths()[0], refusal == kLeave ? 'o' : 'c') << "only the thanks moves the clerk";
        Strings heardThen = heard(t);
        Strings expected{"0 \\nedan\\27.wav",
                         refusal == kLeave ? "500 \\aisatsu\\12.wav" : "500 \\kotaeru\\26.wav"};
        if (refusal == kLeave) expected.push_back("2500 \\kotaeru\\7.wav");
        EXPECT_EQ(heardThen, expected);
    }
}

TEST_F(ShopTest, DontBuyEmptiesTheCounterAndTheCustomerStays) {
    arrive(4);
    h.click(food(4));
    h.click(kAsk);
    // 2600 ms is past the reply, so Don't buy finds a price and the clerk's lines on show and has
    // to clear them.
    h.advance(2600);
    h.click(kDontBuy);
    EXPECT_EQ(h.picture("Image29"), "");
    EXPECT_EQ(speech(), (Strings{"", "No,thank you.", "いらない。", "", "", "\\700"}));
    h.click(food(7));
    EXPECT_EQ(h.picture("Image29"), foodPicture(7)) << "still in the shop";
}

TEST_F(ShopTest, LeaveTakesTheBasketOutWithTheCustomer) {
    arrive(4);
    buy(13);
    buy(15);
    h.clearLog();
    h.click(kLeave);
    int64_t t = h.now();
    EXPECT_EQ(h.picture("Image29"), "");
    EXPECT_EQ(speech(), (Strings{"", "Goodbye.", "さようなら。", "", "", ""}));
    h.advanceTo(t + 2000);
    EXPECT_EQ(speech(), (Strings{"", "Goodbye.", "さようなら。", "Thank you.", "ありがとう。", ""}));
    // The walk out starts with the thanks at 2000 ms, and the first step is 100 ms later: customer
    // 200 - 20 = 180, slot 1 216 - 20 = 196.
    h.advanceTo(t + 2100);
    EXPECT_EQ(customerLeft(), 180);
    EXPECT_EQ(h.rect(slot(1)).left, 196);
    h.advanceTo(t + 4000);
    EXPECT_EQ(customerLeft(), -200);
    EXPECT_EQ(h.caption("Label3"), "Goodbye.");
    h.advance(100);
    // After 21 steps of 20 pixels everything has moved by 420: the customer 200 - 420 = -220, slot
    // 1 216 - 420 = -204, slot 5 344 - 420 = -76. Only now do the farewell lines go.
    EXPECT_EQ(h.rect("Image30"), (Rect{-220, 152, 193, 209}));
    EXPECT_EQ(h.rect(slot(1)).left, -204);
    EXPECT_EQ(h.rect(slot(5)).left, -76);
    EXPECT_EQ(h.rect(slot(6)), (Rect{-204, 408, 33, 33}));
    EXPECT_EQ(speech(), Strings(6, ""));
    EXPECT_EQ(basket()[1], foodPicture(15)) << "out of sight with their pictures";
    EXPECT_EQ(heard(t), (Strings{"0 \\aisatsu\\12.wav", "2000 \\kotaeru\\7.wav"}));
    // The customer must stop at -220; a walk still running would take him further left.
    h.advance(3000);
    EXPECT_EQ(h.rect("Image30").left, -220);

    h.click("Image41");
    EXPECT_EQ(basket(), Strings(10, ""));
    EXPECT_EQ(h.rect(slot(1)), (Rect{216, 376, 33, 33})) << "Start brings the basket back";
}

TEST_F(ShopTest, StartFromEveryStateBeginsANewCustomer) {
    enum State { WalkingIn, FoodOnCounter, Asked, Purchasing, WalkingOut };
    for (State state : {WalkingIn, FoodOnCounter, Asked, Purchasing, WalkingOut}) {
        SCOPED_TRACE(static_cast<int>(state));
        arrive(4);
        // The paid food gives Start a basket to empty, and the next click puts food 1 on the
        // counter for the states that need it.
        buy(9);
        h.click(food(1));
        if (state == WalkingIn) {
            h.click("Image41");
            h.advance(1000);
        }
        if (state == Asked) h.click(kAsk);
        if (state == Purchasing) h.click(kBuy);
        if (state == WalkingOut) {
            h.click(kLeave);
            h.advance(2300);
        }
        // 150 ms after Ask the customer's mouth is in its first open frame, and 450 ms after the
        // thanks the clerk's is open too, so Start is tried with open mouths.
        h.advance(150);
        std::string mouthsBefore = mouths();
        // 1100 yen instead of 700 tells the new customer's money from the old one's.
        h.scriptIndex(8, 8);
        h.clearLog();
        h.click("Image41");
        EXPECT_EQ(h.words("かいもの").front(), "Close") << "the sound stops";
        EXPECT_EQ(speech(), Strings(6, ""));
        EXPECT_EQ(basket(), Strings(10, ""));
        EXPECT_EQ(h.rect("Image30"), (Rect{-220, 152, 193, 209}));
        EXPECT_EQ(h.rect(slot(1)), (Rect{216, 376, 33, 33}));
        EXPECT_EQ(mouths(), mouthsBefore) << "an open mouth stays open";
        EXPECT_EQ(h.picture("Image29"), state == WalkingOut ? "" : foodPicture(1)) << "the counter stays";
        h.click(kAsk);
        h.advance(2100);
        EXPECT_EQ(speech(), (Strings{"", "", "", "May I help you?", "いらっしゃいませ。", "\\1100"}));
        // Food 1 may still be pictured on the counter, but it belonged to the last customer: until
        // a food is clicked anew, Ask and Buy stay dead.
        h.click(kAsk);
        h.click(kBuy);
        h.advance(4000);
        EXPECT_EQ(h.played(), Strings{"\\nedan\\29.wav"})
            << "nothing of the last customer, no Ask without a food";
        EXPECT_EQ(speech(), (Strings{"", "", "", "May I help you?", "いらっしゃいませ。", "\\1100"}));
        // The braces build a string of two characters: the clerk, closed again after his greeting,
        // and the customer, still as Start found him.
        EXPECT_EQ(mouths(), (std::string{'c', mouthsBefore[1]})) << "the customer has not spoken since";
    }
}

TEST_F(ShopTest, AReturnBringsBackTheEmptyShop) {
    arrive(4);
    buy(13);
    h.click(kAsk);
    // The screen is left with a reply pending, 300 ms after Ask, so that a timer surviving the
    // return would be heard later.
    h.advance(300);
    h.press("Image27");
    EXPECT_EQ(h.picture("Image27"), "\\hako\\tojiruon.jpg");
    h.clearLog();
    h.release("Image27");
    ASSERT_EQ(h.front(), "かず");
    EXPECT_EQ(h.words("かいもの"), Strings{"close"});
    h.click("Image7");
    ASSERT_EQ(h.front(), "かいもの");
    EXPECT_EQ(h.rect("Image30").left, -220);
    EXPECT_EQ(h.picture("Image29"), "");
    EXPECT_EQ(basket(), Strings(10, ""));
    h.clearLog();
    // The shop waits for Start again, so both clicks must be ignored; the 5 s that follow also
    // outlast the old reply, due 2500 ms after its Ask.
    h.click(food(1));
    h.click(kLeave);
    h.advance(5000);
    EXPECT_EQ(h.played(), Strings{}) << "waiting for a customer";
    arrive(1);
    EXPECT_EQ(h.caption("Label7"), "\\400");
}
} // namespace
} // namespace zarnavel::testing
