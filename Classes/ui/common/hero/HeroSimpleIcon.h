// A hero's head for lists, placed by its centre. At its foot the level and the exceed level take turns.
#pragma once

#include <cstdint>
#include <string>

#include "stage/scene/Node.h"

class HeroSimpleIcon : public stage::Node {
public:
    // Null when the player has no such hero.
    static HeroSimpleIcon* create(uint32_t itemId) { return stage::create<HeroSimpleIcon>(itemId); }
    static HeroSimpleIcon* create(const std::string& picture, int exceedLv, int level) {
        return stage::create<HeroSimpleIcon>(picture, exceedLv, level);
    }

    using Node::init;
    virtual bool init(const std::string& picture, int exceedLv, int level);
    virtual bool init(uint32_t itemId);
    void update(float dt) override;
    void onEnter() override;

    virtual void didPause() { unscheduleUpdate(); }
    virtual void didResume() { scheduleUpdate(); }

private:
    enum class Phase { kHolding, kFadingOut, kFadingIn };

    void showEntry(size_t index);

    stage::Node* m_switch = nullptr;
    stage::RefVector<stage::Node> m_rotation;
    size_t m_index = 0;
    Phase m_phase = Phase::kHolding;
    float m_heldTime = 0;
};
