// The screen in which a hero's weapon is upgraded or evolved. It lies over the cover that the weapon popup has left,
// and takes that along when it closes.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class SancButtonBar;
class SancEvolutionLayer;
class SancUpgradeLayer;

class SancSwitchLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static SancSwitchLayer* create(uint32_t heroId, int tab) { return stage::create<SancSwitchLayer>(heroId, tab); }

    using RZDrawLayer::init;
    bool init(uint32_t heroId, int tab);
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

    void toUpgradeLayer(uint32_t levels = 1);
    void toEvolutionLayer();

private:
    void clearPane();
    static void backTouchEvent();

    SancButtonBar* m_buttonBar = nullptr;
    SancUpgradeLayer* m_upgradeLayer = nullptr;
    // A mode switch comes from inside the pane that it replaces, which must outlive the call.
    stage::RefPtr<stage::Node> m_keptUpgradeLayer;
    SancEvolutionLayer* m_evolutionLayer = nullptr;
    stage::Node* m_paneHolder = nullptr;
    uint32_t m_heroId = 0;
};
