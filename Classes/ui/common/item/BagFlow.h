// What follows a full bag, on every screen that can fill one: the box with its ways out, the purchase of five more
// places, and the offer to recharge. A screen keeps one of these and hands it its box answers and replies.
#pragma once

#include <cstdint>

#include "control/game/GameLayerTag.h"
#include "stage/base/Ref.h"

class BagFlow {
public:
    enum Bag : uint32_t { kHeroBag = 0, kItemBag = 1 };
    // As `extendedMsgId`: a successful extension gets no box.
    static constexpr uint32_t kUnannounced = ~0u;

    // The screen that owns the flow and sends its extensions, where the recharge page returns to, and the id of the box
    // that reports a successful extension.
    explicit BagFlow(const stage::Ref* owner, uint32_t returnTag = kTagHall, uint32_t extendedMsgId = kMsgNone)
        : m_owner(owner), m_returnTag(returnTag), m_extendedMsgId(extendedMsgId) {}

    // Equipment pieces and kinds of props share the item bag.
    static uint32_t getCarried(Bag bag);
    static uint32_t getCapacity(Bag bag);
    static bool hasRoom(Bag bag, uint32_t places = 1);
    // Without room these show the box and return false. The second form tries the hero bag first.
    static bool checkRoom(Bag bag, uint32_t places = 1);
    static bool checkRoom() { return checkRoom(kHeroBag) && checkRoom(kItemBag); }

    static void showFull(Bag bag);
    static void askToExtend(Bag bag);
    static void offerRecharge();

    // With the arguments of `updateForm` and `updateNotify`. True when it was the flow's business: the screen then
    // returns 1 at once, since it may be gone and since a screen below would act a second time.
    bool handleForm(uint32_t tag, uint32_t type, uint32_t value);
    bool handleNotify(uint32_t code, uint32_t result, const void* data);
    // Closes the flow's boxes that are open above its screen, which nothing else answers: for a screen that closes
    // because its subject is gone.
    void closeBoxes() const;

private:
    static void takeWayOut(Bag bag, uint32_t answer);
    void extend(Bag bag);

    const stage::Ref* m_owner;
    uint32_t m_returnTag;
    uint32_t m_extendedMsgId;
};
