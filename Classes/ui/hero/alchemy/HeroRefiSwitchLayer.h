// The alchemy room: heroes and fragments are refined into card souls on one tab, and heroes are decomposed into
// universal fragments on the other. It hears the choosers, the boxes and the server on behalf of both panes.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroDecomposeLayer;
class HeroRefiButtonBar;
class HeroRefiningLayer;

class HeroRefiSwitchLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static HeroRefiSwitchLayer* create() { return stage::create<HeroRefiSwitchLayer>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

    void toRefiningLayer();
    void toDecomposeLayer();

private:
    void addButtonBar();
    void clearPane();
    void takeChoice(uint32_t chooserTag, const void* choice);

    HeroRefiButtonBar* m_buttonBar = nullptr;
    HeroRefiningLayer* m_refiningLayer = nullptr;
    HeroDecomposeLayer* m_decomposeLayer = nullptr;
    stage::Node* m_paneNode = nullptr;
};
