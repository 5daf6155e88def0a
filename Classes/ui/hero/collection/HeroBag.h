// The screen behind the tavern: the player's heroes on one tab and his fragments on the other. It also buys more
// places, and sends the composition that the fragment pane has asked about.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/common/item/BagFlow.h"

class HeroBagButtonBar;
class HeroChipBackpack;
class HeroInfoBackpack;

class HeroBag : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static HeroBag* create() { return stage::create<HeroBag>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

    void toHeroInfoView();
    void toChipView();

private:
    void addButtonBar();
    void heroTouchEvent();
    void chipTouchEvent();
    void extendTouchEvent();
    void sellTouchEvent();
    void clearPane();
    void takeAnswer(uint32_t answer, uint32_t msgId, const void* data);

    HeroBagButtonBar* m_buttonBar = nullptr;
    HeroInfoBackpack* m_heroBackpack = nullptr;
    HeroChipBackpack* m_chipBackpack = nullptr;
    stage::Node* m_backpackNode = nullptr;
    BagFlow m_bagFlow{this, kTagHall, kMsgBagExtended};
};
