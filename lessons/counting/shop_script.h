// The shop's script: the 26 foods with their places and prices (the PriceList), every line the clerk and
// the customer say, in English and Japanese, with its recording, and the clerk's and the buttons' pictures.
// The screen and the asset pack read the same rows.
#pragma once

#include "art/bitmap.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr int kShopFoods = 26;

struct PricedFood {
    int left, top, width; ///< the food's button, 89 high
    int price;            ///< yen
};

/// Food k is kPriceList[k - 1]; its picture is the food board's "\tabemono\k.jpg".
// clang-format off
inline constexpr std::array<PricedFood, kShopFoods> kPriceList{{
    {40, 456, 89, 60}, // 1 orange
    {144, 456, 89, 1000}, // 2 melon
    {248, 456, 89, 980}, // 3 watermelon
    {352, 456, 89, 620}, // 4 banana
    {456, 456, 89, 50}, // 5 tomato
    {560, 456, 89, 100}, // 6 ice cream
    {672, 456, 89, 80}, // 7 bread
    {776, 456, 97, 120}, // 8 rice
    {896, 456, 89, 200}, // 9 juice
    {96, 560, 89, 350}, // 10 chicken
    {200, 560, 89, 450}, // 11 beef
    {304, 560, 89, 880}, // 12 pizza
    {408, 560, 89, 130}, // 13 peach
    {512, 560, 89, 140}, // 14 chocolate
    {616, 560, 89, 180}, // 15 cake
    {728, 560, 89, 30}, // 16 candy
    {840, 560, 97, 450}, // 17 Chinese noodles
    {40, 664, 89, 40}, // 18 potato
    {144, 664, 89, 120}, // 19 hamburger
    {248, 664, 89, 140}, // 20 hot dog
    {352, 664, 89, 360}, // 21 jam
    {456, 664, 89, 180}, // 22 toast
    {560, 664, 89, 230}, // 23 tea
    {672, 664, 89, 230}, // 24 coffee
    {784, 664, 97, 600}, // 25 grape
    {896, 664, 89, 50}, // 26 carrot
}};
// clang-format on

/// Food k, 1 to 26.
const PricedFood& pricedFood(int k);

struct ShopLine {
    std::string_view english, japanese, recording;
};

inline constexpr ShopLine kGreeting{"May I help you?", "いらっしゃいませ。", "\\nedan\\29.wav"};
inline constexpr ShopLine kAskPrice{"How much is this?", "これは、いくらですか。", "\\nedan\\27.wav"};
inline constexpr ShopLine kBuyThis{"This one please.", "これひとつ、ください。", "\\nedan\\28.wav"};
inline constexpr ShopLine kHandOver{"Here you are.", "はい、どうぞ。", "\\kotaeru\\19.wav"};
inline constexpr ShopLine kNoThanks{"No,thank you.", "いらない。", "\\kotaeru\\26.wav"};
inline constexpr ShopLine kGoodbye{"Goodbye.", "さようなら。", "\\aisatsu\\12.wav"};
inline constexpr ShopLine kThanks{"Thank you.", "ありがとう。", "\\kotaeru\\7.wav"};

inline constexpr std::string_view kBasketFull = "もう、もてません。";
inline constexpr std::string_view kTooLittleMoney = "おかねが、たりません。";

/// The clerk, a cook, with his mouth closed and open.
inline constexpr std::string_view kClerkClosed = "\\nedan\\cook.jpg";
inline constexpr std::string_view kClerkOpen = "\\nedan\\cookon.jpg";
std::string clerkArt(bool open);

/// A shop button: its control, its plain face (pressed: "on" before the extension) and its lettering.
struct ShopButton {
    std::string_view control, face, lettering;
    int left, top, width; ///< 49 high
    art::Rgb colour;
};

/// Ask, Buy, Leave and Don't buy.
inline constexpr std::array<ShopButton, 4> kShopButtons{{
    {"Image42", "\\nedan\\nedan.jpg", "ねだん", 400, 328, 105, {240, 140, 30}},
    {"Image43", "\\nedan\\kau.jpg", "かう", 512, 328, 81, {40, 170, 70}},
    {"Image44", "\\nedan\\deru.jpg", "でる", 400, 384, 105, {30, 110, 225}},
    {"Image45", "\\nedan\\kawanai.jpg", "かわない", 512, 384, 81, {228, 50, 50}},
}};
std::string shopButtonArt(const ShopButton& button);

/// The clerk's price reply as shown: "It's 60yen." and " それは、60えんです。".
std::string priceReply(int yen);
std::string priceReplyJapanese(int yen);
/// What the recording of a price reply says: "It's 60 yen.".
std::string priceReplySaid(int yen);
/// Food k's price reply, "\nedan\k.wav".
std::string priceReplyRecording(int k);

} // namespace zarnavel
