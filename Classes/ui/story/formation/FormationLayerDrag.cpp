/*
 * Lets the player drag cards between slots. A touch claims m_free, moves the card and ends in
 * drop, which sends it to a new slot or home; the flight's landing seats it and frees the screen
 * again. A slot's contained card is the record of who is where, and it changes when a flight
 * starts, not when it lands.
 */
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/input/TouchListener.h"
#include "ui/story/formation/FormationLayer.h"

using namespace stage;

namespace {

constexpr float kFlightSeconds = 0.2f;

}  // namespace

FormatCarNode* FormationLayer::makeCard(uint32_t heroId) {
    FormatCarNode* card = FormatCarNode::create(heroId);
    if (!card) return nullptr;

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, card](const Touch& touch) {
        // m_free admits one card at a time, so a second finger cannot pick up another.
        if (!m_free || !card->containsWorldPoint(touch.getLocation())) return false;
        m_free = false;
        // Steps of two leave a level for the card being displaced: the first drag lifts its card
        // to 3 and the other to 2, the next uses 5 and 4.
        card->setLocalZOrder(m_topZOrder += 2);
        return true;
    };
    listener->onTouchMoved = [this, card](const Touch& touch) {
        const FormatCarBG* slot = findSlotOf(card);
        // Reckoned from the slot and the whole way since the touch began, so no error builds up
        // between moves.
        card->setPosition(slot->getPosition() + touchPToContentP(touch.getLocation()) -
                          touchPToContentP(touch.getStartLocation()));
        // A bench icon turns into a card once it has wholly left its slot, and stays one until it
        // is seated.
        if (!card->getBoundingBox().intersectsRect(slot->getBoundingBox())) card->setIsCar(true);
    };
    listener->onTouchEnded = [this, card](const Touch&) { drop(card, findDropTarget(card)); };
    listener->onTouchCancelled = [this, card](const Touch&) { drop(card, nullptr); };
    card->addTouchListener(listener);
    return card;
}

void FormationLayer::seat(FormatCarNode* card, FormatCarBG* slot) {
    slot->setContain(card);
    if (!card) return;
    // A card has no parent when it is new or after a redraw has emptied the layer.
    if (!card->getParent()) m_cardLayer->addChild(card, 1);
    card->setPosition(slot->getPosition());
    // Undoes a swelling that was stopped half way.
    card->setScale(1);
    card->setIsCar(slot->getIsCarBG());
}

// A card gets into the layer only by being seated, so callers use the result for a touched card
// without checking for null.
FormatCarBG* FormationLayer::findSlotOf(const FormatCarNode* card) const {
    for (const auto* slots : {&m_waitSlots, &m_fightSlots}) {
        const auto found = std::ranges::find(*slots, card, &FormatCarBG::getContain);
        if (found != slots->end()) return *found;
    }
    return nullptr;
}

// A fighter can only swap with the bench, so the team never shrinks here.
FormatCarBG* FormationLayer::findDropTarget(const FormatCarNode* card) const {
    for (const auto* slots : {&m_waitSlots, &m_fightSlots}) {
        for (FormatCarBG* slot : *slots) {
            // A fighter's slot takes a card even when empty, but a bench slot must be open and
            // occupied.
            const bool takesCards = slot->getIsCarBG() || (!slot->getIsLock() && slot->getContain());
            if (takesCards && slot->getContain() != card && card->getBoundingBox().containsPoint(slot->getPosition()))
                return slot;
        }
    }
    return nullptr;
}

void FormationLayer::drop(FormatCarNode* card, FormatCarBG* target) {
    // The origin and the occupant are looked up before flyTo overwrites the target's card.
    FormatCarBG* origin = findSlotOf(card);
    if (!target) return flyTo(card, origin);

    FormatCarNode* occupant = target->getContain();
    flyTo(card, target);
    if (occupant) {
        occupant->setLocalZOrder(m_topZOrder - 1);
        occupant->runAction(
            Sequence::create(ScaleTo::create(kFlightSeconds / 2, 2), ScaleTo::create(kFlightSeconds / 2, 1)));
        flyTo(occupant, origin);
    } else {
        origin->setContain(nullptr);
        // An empty target is a fighter's slot, so closing up the bench at once does not disturb
        // the card in flight.
        resetWaitHero();
    }
}

void FormationLayer::flyTo(FormatCarNode* card, FormatCarBG* slot) {
    slot->setContain(card);
    const auto land = [=, this] {
        seat(card, slot);
        m_free = true;
    };
    card->runAction(Sequence::create(MoveTo::create(kFlightSeconds, slot->getPosition()), Callback::create(land)));
}

// Moves cards forward in order: A, none, C becomes A, C, none. The write position never passes the
// read position, so no unread slot is overwritten. The open count must not exceed the number of
// slots.
void FormationLayer::resetWaitHero() {
    size_t next = 0;
    for (size_t i = 0; i < m_openBenchSlots; ++i) {
        FormatCarNode* card = m_waitSlots[i]->getContain();
        m_waitSlots[i]->setContain(nullptr);
        if (card) seat(card, m_waitSlots[next++]);
    }
}

// Being covered stops a flight half way.
void FormationLayer::didResume() {
    for (const auto* slots : {&m_waitSlots, &m_fightSlots}) {
        // Slots already name the cards flying to them, so each lands at its goal, and a card still
        // held goes back to its slot.
        for (FormatCarBG* slot : *slots) seat(slot->getContain(), slot);
    }
    // The landing that would have set this may never come.
    m_free = true;
}
