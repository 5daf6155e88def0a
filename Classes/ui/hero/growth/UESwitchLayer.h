// The screen on which one hero grows. It shows the upgrade or the evolution pane, and hands them the server's replies
// and what the player picked in their lists.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroEvolutionLayer;
struct ResyncNotice;
class HeroUpGradeLayer;
class UEBottonBar;

class UESwitchLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    // With the screen's own tag as the caller's, back leads to the screen below; with any other, to the hall.
    static UESwitchLayer* create(uint32_t heroId, int tab, uint32_t callerTag) {
        return stage::initialized(new UESwitchLayer(heroId, tab, callerTag));
    }
    UESwitchLayer(uint32_t heroId, int tab, uint32_t callerTag);

    bool init() override;
    void didResume() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

    void toUpgradeLayer();
    void toEvolutionLayer();

private:
    void addBar();
    void clearPane();
    void showPaneAfresh(const ResyncNotice& notice);
    void backButtonTouchEvent();

    UEBottonBar* m_bar = nullptr;
    HeroUpGradeLayer* m_upgradePane = nullptr;
    HeroEvolutionLayer* m_evolutionPane = nullptr;
    int m_firstTab;
    stage::Node* m_paneHolder = nullptr;
    uint32_t m_heroId;
    uint32_t m_callerTag;
};
