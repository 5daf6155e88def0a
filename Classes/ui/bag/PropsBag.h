// The bag: props, equipment and equipment fragments, each on a tab. It reopens on the last one, and hears the replies
// to its panes' requests.
#pragma once

#include <optional>

#include "control/protocol/ReplyData.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/progress/LayerStatus.h"
#include "ui/bag/PropsBagButtonBar.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/list/BackpackBase.h"

class PropsBackpack;

class PropsBag : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static PropsBag* create() { return stage::create<PropsBag>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

    // Where the props list stands; nothing on the other tabs.
    std::optional<BackpackBase::ListPlace> getListPlace() const;
    void returnTo(const BackpackBase::ListPlace& place);

private:
    void addTabBar();
    void showTab(uint32_t tab);
    void toPropsView();
    void toEquipView();
    void toFlagView();
    void showPane(LayerStatus::PropsTab tab, stage::Node* pane, float y);
    // Null on the other tabs.
    const PropsBackpack* getPropsPane() const;
    PropsBackpack* getPropsPane();

    void showResynced();
    void finishOpening(const GainedItemMap& gained);
    void finishCombining();

    stage::RefPtr<PropsBagButtonBar> m_bar;
    stage::Node* m_pane = nullptr;
    BagFlow m_bags{this, kTagPropsBag, kMsgBagExtended};
};
