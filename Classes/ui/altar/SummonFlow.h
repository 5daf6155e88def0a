// Buying a summon, on the altar and on the result screen alike: the prices, the checks with their boxes, the request
// and the payment. The screen hands it its box answers and replies.
#pragma once

#include <cstdint>
#include <optional>

#include "control/protocol/CommandCode.h"
#include "stage/base/Ref.h"
#include "ui/common/item/BagFlow.h"

struct SummonOrder {
    // kTagSummonFriend, kTagSummonRare or kTagSummonPray.
    uint32_t summonTag = kTagSummonRare;
    bool isTen = false;
    bool isFree = false;

    uint32_t getPrice() const;
};

class SummonFlow {
public:
    enum Screen { kAltar, kResultScreen };

    // The screen owns the flow and is the sender of its requests.
    SummonFlow(Screen screen, const stage::Ref* owner)
        : m_screen(screen), m_owner(owner), m_bags(owner, screen == kAltar ? kTagAltarSummon : kTagHall) {}

    // Sends the request, or shows the box that stands in its way.
    void order(const SummonOrder& order);
    // With the arguments of `updateForm`. True when it was the flow's business; the screen may then be gone.
    bool handleForm(uint32_t tag, uint32_t type, uint32_t value);
    void handleExtension(uint32_t result, const void* data) { m_bags.handleNotify(kCmdExtendBag, result, data); }
    // Pays for a granted summon that it ordered, as the record of its request tells, and replaces the screen by its
    // results. Gives the order when it has done so.
    std::optional<SummonOrder> handleSummoned(uint32_t result, const void* data, uint32_t mustDropFive);

private:
    bool checkRoom(const SummonOrder& order) const;
    void send(const SummonOrder& order);

    Screen m_screen;
    const stage::Ref* m_owner;
    BagFlow m_bags;
};
