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
    // The first thing that a stamina box asks, before it names a price: whether the player has room for more. Asked
    // again after a retry like the rest, so a box never offers stamina to a player who is full.
    static std::optional<offer_box::Question> askIfFull();
    // For a player who is short: the offer, or word that he has bought all he may today. A retry asks it again.
    static void show();
    // Sends the purchase, or offers to recharge.
    static void buy();

    // True when it was the offer's business, which the screen must then consume: a screen below would buy, or apply
    // the purchase, a second time. A reply is the offer's only for the purchase that `screen` sent. The hint goes into
    // `content`, if any.
    static bool handleForm(uint32_t tag, uint32_t type, uint32_t value);
    static bool handleNotify(const stage::Ref* screen, uint32_t code, uint32_t result, stage::Node* content);
};
