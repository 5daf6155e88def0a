#pragma once

// The member chooser. It shows the team or the bench, and commits that list before it closes or shows the other.
#include "control/game/GameLayerTag.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroReplaceBackpack;
struct ResyncNotice;
class TabBar;

class HeroReplaceLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static HeroReplaceLayer* create(bool master) { return stage::initialized(new HeroReplaceLayer(master)); }
    explicit HeroReplaceLayer(bool master) : m_isMaster(master) {}
    bool init() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    // What follows an accepted commit.
    enum PendingSwitch { kSwitchNone, kSwitchToMaster, kSwitchToSlave };

    void showList(bool master);
    void commit(PendingSwitch next);
    void committed();
    // The answer is for the screen below, should the chooser close.
    void goOn(FormMessageType answer);
    static void close(FormMessageType answer);
    void showResynced(const ResyncNotice& notice);

    TabBar* m_bar = nullptr;
    HeroReplaceBackpack* m_backpack = nullptr;
    bool m_isMaster;
    PendingSwitch m_pendingSwitch = kSwitchNone;
};
