// The arena: a tab bar over one of four views. It reopens on the last tab.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/progress/LayerStatus.h"
#include "ui/arena/PVPButtonBar.h"

class PVPLayer : public RZDrawLayer, public GameNotify {
public:
    static PVPLayer* create() { return stage::create<PVPLayer>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    void toPVPView(uint32_t teamType);
    void toExchangeView();
    void toRankView();
    void toGrandView();
    void removeContentLayer();

private:
    void addTabBar();
    void showTab(uint32_t tab);
    void showView(LayerStatus::PVPTab tab, stage::Node* view);

    stage::RefPtr<PVPButtonBar> m_bar;
    stage::Node* m_view = nullptr;
};
