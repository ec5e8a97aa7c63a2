/*
 * Finds a food's row by its one-based number and builds the clerk's price lines, one form for the
 * screen and one for the recording, with art keys for the clerk and the buttons.
 */
#include "lessons/counting/shop_script.h"

#include "art/keys.h"
#include "art/shop_keys.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {

const PricedFood& pricedFood(int k) {
    // For k = 0 the cast wraps to the largest size_t, so at() throws std::out_of_range, just as it
    // does for 27.
    return kPriceList.at(static_cast<size_t>(k - 1));
}

std::string clerkArt(bool open) {
    return art::cook(open ? art::Mood::Open : art::Mood::Closed);
}

std::string shopButtonArt(const ShopButton& button) {
    return art::button(button.lettering, button.colour);
}

std::string priceReply(int yen) {
    return "It's " + std::to_string(yen) + "yen.";
}

std::string priceReplyJapanese(int yen) {
    return " それは、" + std::to_string(yen) + "えんです。";
}

std::string priceReplySaid(int yen) {
    return "It's " + std::to_string(yen) + " yen.";
}

std::string priceReplyRecording(int k) {
    return numberedFile("\\nedan\\", k, ".wav");
}

} // namespace zarnavel
