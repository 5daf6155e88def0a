// A hero's full card, placed by its centre: quality frame, picture, type badge and, on a pulsing card, the exceed mark.
#pragma once

#include <cstdint>
#include <string>

#include "stage/widget/Widget.h"

class Hero;

namespace stage {
class Sprite;
}

class HeroSimpleCar : public stage::Widget {
public:
    // Null when the player has no such hero. Without `showCurrent` the hero is shown after its next evolution step.
    static HeroSimpleCar* create(uint32_t itemId, bool showCurrent, bool pulse, bool shadow) {
        return stage::create<HeroSimpleCar>(itemId, showCurrent, pulse, shadow);
    }
    // Of a hero that need not be in the pools, such as another player's.
    static HeroSimpleCar* create(const Hero& hero, bool showCurrent, bool pulse, bool shadow) {
        return stage::create<HeroSimpleCar>(hero, showCurrent, pulse, shadow);
    }
    static HeroSimpleCar* create(const std::string& background, const std::string& picture, const std::string& badge,
                                 bool pulse, bool shadow) {
        return stage::create<HeroSimpleCar>(background, picture, badge, pulse, shadow);
    }

    using Widget::init;
    virtual bool init(const std::string& background, const std::string& picture, const std::string& badge, bool pulse,
                      bool shadow);
    virtual bool init(uint32_t itemId, bool showCurrent, bool pulse, bool shadow);
    bool init(const Hero& hero, bool showCurrent, bool pulse, bool shadow);
    void update(float dt) override;
    void onEnter() override;

    // Resuming starts the pulse of any card.
    virtual void didPause() { unscheduleUpdate(); }
    virtual void didResume() { scheduleUpdate(); }

    // The sender is the card's button, a child of the card.
    void setSimpleCarEvent(TouchCallback callback) { m_button->addTouchEventListener(std::move(callback)); }
    void onTap(std::function<void()> action) { m_button->onTap(std::move(action)); }
    void setButtonEnable(bool enabled) { m_button->setTouchEnabled(enabled); }
    stage::Sprite* getCarSpr() const { return m_picture; }

private:
    void addExceedMark(uint32_t exceedLv);

    stage::Widget* m_button = nullptr;
    stage::Sprite* m_picture = nullptr;
    stage::Node* m_exceedHolder = nullptr;
    bool m_pulses = false;
    bool m_shrinking = false;
    float m_pulseTime = 0;
};
