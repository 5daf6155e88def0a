#pragma once

#include <cstdint>
#include <optional>

#include "ui/common/item/OfferBox.h"

namespace stage {
class Node;
class Ref;
}  // namespace stage

// The offer to buy stamina with diamonds. A screen that shows it hands it its box answers and replies.
class StaminaOffer {
public:
    StaminaOffer() = delete;

    static uint32_t getPrice();
    static uint32_t getPurchasesLeft();
    // Whether the player has no room for more, as the player popup judges it: his whole points against the maximum,
    // which is kept in units.
    static bool isFull();
    // The box for a player who is full, which the popup and the shop ask before they name a price, and again after a
    // retry like the rest, so that their boxes never offer stamina to a player who is full. Each judges "full" its way.
    static std::optional<offer_box::Question> askIfFull(bool full);
    // For a player short of what a battle or a sweep needs: the offer, or word that he has bought all he may today,
    // whether he is full or not, since bought stamina may pass the maximum. A retry asks it again.
    static void show();
    // The same from the player popup, which first tells a player who is full that he can buy none.
    static void showUnlessFull();
    // Sends the purchase, or offers to recharge.
    static void buy();

    // True when it was the offer's business, which the screen must then consume: a screen below would buy, or apply
    // the purchase, a second time. A reply is the offer's only for the purchase that `screen` sent. The hint goes into
    // `content`, if any.
    static bool handleForm(uint32_t tag, uint32_t type, uint32_t value);
    static bool handleNotify(const stage::Ref* screen, uint32_t code, uint32_t result, stage::Node* content);
};
