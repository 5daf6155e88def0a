// The forge: the screen in which one piece is strengthened or re-rolled. It shows one of the two panes and hears the
// replies and forms for both.
#pragma once

#include <vector>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class EquipBaptizeLayer;
class EquipButtonBar;
class EquipStrengthLayer;

class EquipSwitchLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // The caller tag `kTagEquipSwitch` says that a popup has left its cover below.
    static EquipSwitchLayer* create(uint32_t equId, int tab, uint32_t callerTag) {
        return stage::create<EquipSwitchLayer>(equId, tab, callerTag);
    }

    using RZDrawLayer::init;
    bool init(uint32_t equId, int tab, uint32_t callerTag);
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    void toStrengthLayer();
    void toBaptizeLayer();

private:
    void clearPane();
    void closeChooser();
    void showResynced();
    void backTouchEvent() const;

    EquipButtonBar* m_buttonBar = nullptr;
    EquipStrengthLayer* m_strengthLayer = nullptr;
    EquipBaptizeLayer* m_baptizeLayer = nullptr;
    stage::Node* m_paneHolder = nullptr;
    uint32_t m_equId = 0;
    uint32_t m_callerTag = 0;
    // What was last confirmed in the chooser.
    std::vector<uint32_t> m_materials;
};
