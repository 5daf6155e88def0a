// A running game scene without a window, connected to a zone that never answers: a test announces the replies itself.
#pragma once

#include <gmock/gmock.h>

#include "config/device/ConfigData.h"
#include "config/device/DeviceInfo.h"
#include "control/GameControl.h"
#include "control/MainControl.h"
#include "control/protocol/Rewards.h"
#include "framework/RZEngine.h"
#include "login/record/PartInfo.h"
#include "stage/app/Director.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/ModelFixture.h"
#include "ui/common/DataWait.h"

// Adds the engine, device data, a selected zone and the game's controller to the data model of the
// base fixture, and runs the controller's scene. The zone is a loopback socket that the fixture
// never accepts from, so replies come from announce(), which notifies the model directly. SetUp
// leaves a level 1 player past the guide with one captain as the whole master list. A test that
// wants no leftovers of the initial load calls finishLoad() first.
class GameFixture : public ModelFixture {
protected:
    using Ids = std::vector<uint32_t>;

    static constexpr uint32_t kCaptainKind = 13001000;
    static constexpr uint32_t kCaptain = 1;

    void SetUp() override {
        ModelFixture::SetUp();
        engine::RZEngine::init();
        DeviceInfo::init();
        ConfigData::init();
        // The socket is a member and already listens before SetUp runs, so its port is known here.
        // The system completes connections to it even though nothing accepts them.
        PartInfo::insertPartInfo(
            std::make_unique<PartInfo>(1, "zone", LoopbackPeer::kAddress, m_zone.port(), 0, "", 0, "", 0, ""));
        PartInfo::setSelectPart(PartInfo::getPartInfoByIndex(0));
        GameState::destroy();  // the controller makes its own
        startScene();

        player().setPlayerLv(1);
        player().setGuideStep(GuideManage::kGuideDone);
        addHero(kCaptain);
        player().setMasterHeroList({kCaptain});
    }

    void TearDown() override {
        // Objects waiting in the pool are let go while the controller and the other singletons
        // still exist.
        stage::drainAutoreleasePool();
        GameControl::destroy();
        DataWait::destroy();
        MainControl::clearSendBuffer();
        PartInfo::destroyPartInfo();
        director().shutdown();
        ConfigData::destroy();
        DeviceInfo::destroy();
        engine::RZEngine::destroy();
        ModelFixture::TearDown();
    }

    static void startScene() {
        GameControl::init();
        director().replaceScene(control().buildScene());
        director().step();
    }

    // Ends the initial load, and leaves an empty stack with nothing awaited.
    static void finishLoad() {
        control().clearEvent();
        UnlockStatusManage::getUnlockStatusManage()->initData();
        control().dataReceiveFinish();
        control().removeAllLayers();
        // Cleared a second time to catch what ending the load and removing the layers may have
        // queued.
        control().clearEvent();
        MainControl::clearSendBuffer();
    }

    static void announce(uint32_t code, uint32_t result = 0, const void* data = nullptr) {
        Model::getModel()->notifyUpdate(code, result, data);
    }

    // With the defaults, heroes differ in their id alone, so a test names just the property it is
    // about.
    static Hero& addHero(uint32_t id, HeroQuality quality = kQualityGreen, uint32_t lv = 1,
                         uint32_t kind = kCaptainKind) {
        Hero* hero = control().createHero(kind, quality, lv, id);
        rewards::gainHero(hero);
        return *hero;
    }

    static GameControl& control() { return *GameControl::getControl(); }
    static stage::Director& director() { return *stage::Director::getInstance(); }
    static uint32_t waitCount() { return DataWait::getDataWait()->getCmdSize(); }

    // Collects from before SetUp until after TearDown, except while the base SetUp runs, as that
    // puts a log of its own in front and then restores this one.
    CapturedLog m_log;
    LoopbackPeer m_zone;
};
