#pragma once

// One member on the lineup screen: the card between its equipment and weapon, over its values. It hangs from its top
// left corner.
#include <array>
#include <functional>

#include "config/GameEnums.h"
#include "stage/scene/Node.h"

class Hero;
class RZPannelFrame;
class TouchSprite;

class MemberPanel : public stage::Node {
public:
    static constexpr float kHeight = 580;

    struct Handlers {
        std::function<void(EquipPos slot)> onSlot;
        std::function<void()> onWeapon;
        std::function<void()> onCard;
    };

    // Stays blank for an id that names no hero.
    static MemberPanel* create(uint32_t heroId, const Handlers& handlers) {
        return stage::create<MemberPanel>(heroId, handlers);
    }
    using Node::init;
    bool init(uint32_t heroId, const Handlers& handlers);

    // Redraws the four slots and the values that they raise.
    void updateEqu();
    void updateWeapon();

    // For the lessons to point at.
    stage::Node* getSlot(EquipPos slot) const;
    stage::Node* getWeaponFrame() const;

private:
    void addSlots(const Handlers& handlers);
    void addCard(const Hero& hero, const Handlers& handlers);
    void addValues(const Hero& hero);
    void drawSlot(const Hero& hero, EquipPos slot);

    uint32_t m_heroId = 0;
    std::array<TouchSprite*, kEquipPosCount> m_slots{};
    TouchSprite* m_weaponFrame = nullptr;
    RZPannelFrame* m_atkPannel = nullptr;
    RZPannelFrame* m_hpPannel = nullptr;
};
