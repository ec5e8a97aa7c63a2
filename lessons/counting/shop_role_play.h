// かいもの: a food shop in which the child is the customer, Bob. He walks in with random money, puts foods
// on the counter, asks their prices, buys some (ten at most, while the money lasts) or refuses them, and
// leaves with his basket; he and the clerk say every line in English and Japanese with talking mouths.
#pragma once

#include "common/screen.h"
#include "lessons/counting/shop_script.h"
#include "lessons/picture/mouth_flap.h"

#include <string>
#include <string_view>

namespace zarnavel {

class ShopRolePlay : public Screen {
  public:
    ShopRolePlay();
    ScreenDesign design() const override;
    void load() override;

  private:
    using Guard = bool (ShopRolePlay::*)() const;
    using Step = void (ShopRolePlay::*)();
    /// A shop button whose press and click act only while `live` says so; its click shows the plain face
    /// first.
    void shopButton(const ShopButton& button, Guard live, Step act);
    bool foodOnCounter() const { return selectedItem >= 1; }
    /// Buy and Don't buy wait for a purchase under way to be paid; the foods and Ask do not.
    bool freeToChoose() const { return foodOnCounter() && !purchasing(); }
    bool freeToLeave() const { return inShop == 1 && !purchasing(); }

    void startClick();
    void walkInStep();
    void arrive();
    void foodClick(int k);
    void showItem();
    void askClick();
    void priceReplyStep();
    void buyClick();
    void refuse(std::string_view why);
    void handOverStep();
    void paymentStep();
    void dontBuyClick();
    void leaveClick();
    void thanksStep();
    void walkOutStep();

    void customerSays(const ShopLine& line);
    void clerkSays(const ShopLine& line);
    void showMoney();
    void moveWalkers(int customerLeft, int basketShift);
    void clearVisit();
    void clearPurchase();
    bool purchasing() const { return purchaseItem != 0; }

    // 32-bit whole numbers that outlive a visit.
    int selectedItem = 0; ///< the food on the counter, 1 to 26; 0 for none
    int itemPrice = 0;    ///< the price of the food last put on the counter
    int itemsBought = 0;  ///< foods in the basket, 0 to 10
    int money = 0;        ///< the customer's yen
    int inShop = 0;       ///< 1 from the clerk's greeting until Leave
    int clerkMouthFrame = 0;
    int customerMouthFrame = 0;
    int walkOffset = 0; ///< pixels walked in the current walk; 0 between walks
    /// The purchase under way from an accepted Buy to its payment: the food and its price as they were
    /// at the click. 0 when none.
    int purchaseItem = 0;
    int purchasePrice = 0;

    MouthFlap clerkMouth_;
    MouthFlap customerMouth_;
};

} // namespace zarnavel
