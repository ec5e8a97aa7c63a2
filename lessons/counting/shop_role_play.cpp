#include "lessons/counting/shop_role_play.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/food_words.h"

namespace zarnavel {
namespace {

constexpr int kCustomer = 2; // Bob
constexpr int kCustomerTop = 152;
constexpr int kOutOfSight = -220; // the customer's left before he walks in and after he walks out
constexpr int kWalkStep = 20;
constexpr int kWalkLength = 420; // 21 steps: from out of sight to the counter and back
constexpr int kBasketSlots = 10;

std::string foodName(int k) {
    return "Image" + std::to_string(k);
}

/// Basket slot j (1 to 10) is Image30 + j, in two rows of five.
std::string slotName(int j) {
    return "Image" + std::to_string(30 + j);
}
int slotLeft(int j) {
    return 216 + 32 * ((j - 1) % 5);
}
int slotTop(int j) {
    return 376 + 32 * ((j - 1) / 5);
}

std::string timerName(int n) {
    return "Timer" + std::to_string(n);
}

std::string yen(int amount) {
    return "\\" + std::to_string(amount); // the label draws the backslash as the yen sign
}

// Both mouths: open, closed, open, closed, open, and closed at rest on the ninth tick, counted before the
// increment.
MouthFlapConfig shopMouth(Screen& screen, const char* timer, const char* face, std::string open,
                          std::string closed) {
    return {.timer = timer,
            .target = fixedTarget(screen, face),
            .open = std::move(open),
            .closed = std::move(closed),
            .count = FrameCount::BeforeIncrement,
            .schedule = scheduleTable({{0, MouthShape::Open},
                                       {2, MouthShape::Closed},
                                       {3, MouthShape::Open},
                                       {5, MouthShape::Closed},
                                       {6, MouthShape::Open}}),
            .isLast = lastFrame(8),
            .zeroAtEnd = true};
}

} // namespace

ShopRolePlay::ShopRolePlay()
    : Screen("かいもの"),
      clerkMouth_(*this, clerkMouthFrame,
                  shopMouth(*this, "Timer2", "Image28", std::string(kClerkOpen), std::string(kClerkClosed))),
      customerMouth_(*this, customerMouthFrame,
                     shopMouth(*this, "Timer3", "Image30", castPicture(kCustomer, art::Mood::Open),
                               castPicture(kCustomer, art::Mood::Closed))) {
    addBackButton("Image27", "かず", {.stopWord = "close"});
    addPictureButton("Image41", "\\hako\\start.jpg");
    onClick("Image41", [this] { startClick(); });
    for (int k = 1; k <= kShopFoods; ++k)
        onClick(foodName(k), [this, k] { foodClick(k); });
    // While a purchase is under way, only the foods and Ask stay live.
    auto [ask, buy, leave, dontBuy] = kShopButtons;
    shopButton(ask, &ShopRolePlay::foodOnCounter, &ShopRolePlay::askClick);
    shopButton(buy, &ShopRolePlay::freeToChoose, &ShopRolePlay::buyClick);
    shopButton(leave, &ShopRolePlay::freeToLeave, &ShopRolePlay::leaveClick);
    shopButton(dontBuy, &ShopRolePlay::freeToChoose, &ShopRolePlay::dontBuyClick);

    onTick("Timer1", [this] { walkInStep(); });
    onTick("Timer2", [this] { clerkMouth_.tick(); });
    onTick("Timer3", [this] { customerMouth_.tick(); });
    onOneShot("Timer4", OneShotStop::AfterStep, [this] { priceReplyStep(); });
    onOneShot("Timer5", OneShotStop::AfterStep, [this] { thanksStep(); });
    onTick("Timer6", [this] { walkOutStep(); });
    onOneShot("Timer7", OneShotStop::AfterStep, [this] { handOverStep(); });
    onOneShot("Timer8", OneShotStop::AfterStep, [this] { paymentStep(); });
}

void ShopRolePlay::shopButton(const ShopButton& button, Guard live, Step act) {
    std::string name(button.control), plain(button.face);
    onMouseDown(name, [this, name, pressed = pressedPicture(plain), live] {
        if ((this->*live)()) showPicture(image(name), pressed);
    });
    onClick(name, [this, name, plain, live, act] {
        if (!(this->*live)()) return;
        showPicture(image(name), plain);
        (this->*act)();
    });
}

ScreenDesign ShopRolePlay::design() const {
    constexpr Color kPriceCard = 0x00D6F6FF;
    auto speech = [](std::string name, int left, int top, int width, int height, double points) {
        return Label(std::move(name), left, top, width, height).size(points).transparent();
    };
    // The price tag over the clerk and the money over the customer, on a card like the clerk's so that it
    // reads over his shirt; the buttons over the speech and over the customer walking past Start.
    std::vector<ControlDesign> rows{
        speech("Label1", 648, 112, 81, 33, 27.75).right(),
        speech("Label2", 632, 96, 17, 49, 27.75).text("\\"),
        speech("Label7", 248, 328, 97, 41, 27.75).centered().fore(kBlue).onCard(kPriceCard),
        Image("Image41", 16, 112, 121, 49).pic(art::startFace()).hand(),
        Image("Image27", 944, 8, 65, 65).pic(art::closeFace()).hand(),
    };
    for (const ShopButton& b : kShopButtons)
        rows.push_back(
            Image(std::string(b.control), b.left, b.top, b.width, 49).pic(shopButtonArt(b)).hand());
    rows.push_back(speech("Label3", 80, 24, 505, 73, 48).centered());
    rows.push_back(speech("Label4", 160, 96, 313, 41, 24).centered().fore(kCyan));
    rows.push_back(speech("Label5", 592, 296, 425, 65, 48).centered());
    rows.push_back(speech("Label6", 608, 368, 385, 41, 24).centered().fore(kCyan));
    rows.push_back(Image("Image28", 608, 24, 257, 257).pic(clerkArt(false)));
    rows.push_back(Image("Image29", 440, 176, 145, 145).bordered());
    rows.push_back(Image("Image30", 200, kCustomerTop, 193, 209).pic(castArt(kCustomer, art::Mood::Closed)));
    for (int j = 1; j <= kBasketSlots; ++j)
        rows.push_back(Image(slotName(j), slotLeft(j), slotTop(j), 33, 33));
    for (int k = 1; k <= kShopFoods; ++k) {
        const PricedFood& food = pricedFood(k);
        rows.push_back(Image(foodName(k), food.left, food.top, food.width, 89)
                           .pic(wordPicture(item(kFoodWords, k)))
                           .hand());
    }
    // The walk-in, the two mouths, the price reply, the thanks, the walk-out, the hand-over, the payment.
    int n = 0;
    for (int interval : {100, 100, 100, 2500, 2000, 100, 2100, 1000})
        rows.push_back(Timer(timerName(++n), interval, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void ShopRolePlay::load() {
    playEntrySound("\\ongen\\top.wav");
    clearVisit();
    timer("Timer1").setEnabled(false);
    image("Image30").move(kOutOfSight, kCustomerTop);
}

// A new customer from any state: a food on the counter and an open mouth stay as they are.
void ShopRolePlay::startClick() {
    stopSound();
    showPicture(image("Image41"), "\\hako\\start.jpg");
    for (int n : {1, 3, 4, 5, 6, 7})
        label("Label" + std::to_string(n)).setCaption("");
    clearVisit();
    for (int j = 1; j <= kBasketSlots; ++j)
        clearPicture(image(slotName(j)));
    moveWalkers(kOutOfSight, 0);
    timer("Timer1").setEnabled(true);
    for (int n = 2; n <= 8; ++n)
        timer(timerName(n)).setEnabled(false);
}

void ShopRolePlay::walkInStep() {
    walkOffset += kWalkStep;
    image("Image30").move(kOutOfSight + walkOffset, kCustomerTop);
    if (walkOffset >= kWalkLength) arrive();
}

void ShopRolePlay::arrive() {
    walkOffset = 0;
    money = 300 + 100 * randomIndex(8);
    showMoney();
    clerkSays(kGreeting);
    timer("Timer1").setEnabled(false);
    inShop = 1;
}

void ShopRolePlay::foodClick(int k) {
    if (inShop != 1) return;
    selectedItem = k;
    itemPrice = pricedFood(k).price;
    showItem();
}

void ShopRolePlay::showItem() {
    for (int n : {1, 3, 4, 5, 6})
        label("Label" + std::to_string(n)).setCaption("");
    showPicture(image("Image29"), numberedFile(kFoodFolder, selectedItem, ".jpg"));
}

void ShopRolePlay::askClick() {
    customerSays(kAskPrice);
    timer("Timer4").setEnabled(true);
}

// For the food on the counter when it comes; none there (refused or left meanwhile), no reply.
void ShopRolePlay::priceReplyStep() {
    if (selectedItem == 0) return;
    label("Label5").setCaption(priceReply(itemPrice));
    label("Label6").setCaption(priceReplyJapanese(itemPrice));
    label("Label1").setCaption(std::to_string(itemPrice));
    playSound(priceReplyRecording(selectedItem));
    clerkMouth_.start(false, FlapRestart::KeepCountdown);
}

void ShopRolePlay::buyClick() {
    if (itemsBought > kBasketSlots - 1) return refuse(kBasketFull);
    if (money < itemPrice) return refuse(kTooLittleMoney);
    // The purchase is settled for this food at this price, whatever the counter shows later.
    purchaseItem = selectedItem;
    purchasePrice = itemPrice;
    customerSays(kBuyThis);
    label("Label1").setCaption(std::to_string(itemPrice));
    timer("Timer7").setEnabled(true);
}

void ShopRolePlay::refuse(std::string_view why) {
    for (int n : {5, 6, 3})
        label("Label" + std::to_string(n)).setCaption("");
    label("Label4").setCaption(std::string(why));
    playSound("\\ongen\\piko.wav");
}

void ShopRolePlay::handOverStep() {
    clerkSays(kHandOver);
    ++itemsBought;
    timer("Timer8").setEnabled(true);
}

void ShopRolePlay::paymentStep() {
    showPicture(image(slotName(itemsBought)), numberedFile(kFoodFolder, purchaseItem, ".jpg"));
    money -= purchasePrice;
    showMoney();
    playSound("\\ongen\\yes.wav");
    clearPurchase();
}

void ShopRolePlay::dontBuyClick() {
    clearPicture(image("Image29"));
    inShop = 1;
    selectedItem = 0;
    label("Label1").setCaption("");
    customerSays(kNoThanks);
}

void ShopRolePlay::leaveClick() {
    clearPicture(image("Image29"));
    inShop = 0;
    selectedItem = 0;
    label("Label1").setCaption("");
    customerSays(kGoodbye);
    label("Label7").setCaption("");
    timer("Timer5").setEnabled(true);
}

void ShopRolePlay::thanksStep() {
    clerkSays(kThanks);
    timer("Timer6").setEnabled(true);
}

// The customer and his basket leave together.
void ShopRolePlay::walkOutStep() {
    walkOffset += kWalkStep;
    moveWalkers(kOutOfSight + kWalkLength - walkOffset, walkOffset);
    if (walkOffset < kWalkLength) return;
    walkOffset = 0;
    for (int n : {1, 3, 4, 5, 6})
        label("Label" + std::to_string(n)).setCaption("");
    timer("Timer6").setEnabled(false);
}

// A line starts with its recording and its speaker's mouth; the other speaker's lines are emptied.
void ShopRolePlay::customerSays(const ShopLine& line) {
    playSound(line.recording);
    customerMouth_.start(false, FlapRestart::KeepCountdown);
    label("Label5").setCaption("");
    label("Label6").setCaption("");
    label("Label3").setCaption(std::string(line.english));
    label("Label4").setCaption(std::string(line.japanese));
}

void ShopRolePlay::clerkSays(const ShopLine& line) {
    label("Label5").setCaption(std::string(line.english));
    label("Label6").setCaption(std::string(line.japanese));
    playSound(line.recording);
    clerkMouth_.start(false, FlapRestart::KeepCountdown);
}

void ShopRolePlay::showMoney() {
    label("Label7").setCaption(yen(money));
}

void ShopRolePlay::moveWalkers(int customerLeft, int basketShift) {
    image("Image30").move(customerLeft, kCustomerTop);
    for (int j = 1; j <= kBasketSlots; ++j)
        image(slotName(j)).move(slotLeft(j) - basketShift, slotTop(j));
}

// Everything of a customer's visit but his money, which the next arrival draws anew.
void ShopRolePlay::clearVisit() {
    inShop = 0;
    selectedItem = 0;
    itemPrice = 0;
    itemsBought = 0;
    clerkMouthFrame = 0;
    customerMouthFrame = 0;
    walkOffset = 0;
    clearPurchase();
}

void ShopRolePlay::clearPurchase() {
    purchaseItem = 0;
    purchasePrice = 0;
}

} // namespace zarnavel
