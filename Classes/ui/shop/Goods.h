// The shop's rules about its goods: what is on sale, how it looks, whether it fits, and what buying it does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/shop/MallRes.h"
#include "control/protocol/ReplyData.h"

namespace shop {

inline constexpr uint32_t kUnlimited = 999;

struct Look {
    std::string name;
    std::string image;
};

// A request as it was sent. The reply carries no balances, and the price may have changed by then.
struct Purchase {
    const MallRes* goods = nullptr;
    uint32_t count = 0;
    uint32_t unitPrice = 0;
    NewItemIdList newItemIds = {};
};

const MallRes* findGoods(uint32_t mallId);
// What is not sold out, in the order shown: the gift packs, or everything else.
std::vector<const MallRes*> listOnSale(bool packs);
bool isOnSale(uint32_t mallId);
// Empty for a pack, and where a record is missing.
Look describe(const MallRes& goods);

// At the player's VIP level; 0 bars him from the goods.
uint32_t getLimit(const MallRes& goods);
uint32_t getBought(const MallRes& goods);
uint32_t getRemaining(const MallRes& goods);

// Each shows its box and returns false when the goods cannot be bought.
bool checkVip(const MallRes& goods);
bool checkDiamonds(const MallRes& goods, uint32_t count = 1);
bool checkRoom(const MallRes& goods, uint32_t count = 1);

// Takes the diamonds and hands the goods over.
void apply(const Purchase& purchase);

}  // namespace shop
