// Gives a test the configuration and an empty data model, in folders of its own and without a sound device.
#pragma once

#include <gtest/gtest.h>

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "model/GameState.h"
#include "model/Model.h"
#include "model/friend/FriendAwardManage.h"
#include "model/friend/FriendInfoPool.h"
#include "model/friend/FriendListManage.h"
#include "model/friend/FriendManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/mission/MissionManage.h"
#include "model/notice/NoticeManage.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/progress/GuideManage.h"
#include "model/progress/LayerStatus.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/settings/SoundManage.h"
#include "model/settings/UserInfo.h"
#include "model/story/StatusManage.h"
#include "model/welfare/WelfareInformation.h"
#include "stage/base/UserSettings.h"
#include "stage/service/Audio.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

// Builds the model's singletons from the configuration up and takes them down in roughly the
// reverse order. SetUp opens the database first, through a virtual step that a derived fixture can
// replace, then creates the resource pool, the model, the user's data and the game state on top of
// it. Derived fixtures call this SetUp before their own and this TearDown after their own. The
// temporary folders are a member, so they exist before SetUp begins and outlast TearDown.
class ModelFixture : public testing::Test {
protected:
    // Opens the database that the pools are loaded from: by default a copy of the shipped one.
    virtual void openConfig() {
        DeviceInit::init();
        ResManage::init();
    }

    void SetUp() override {
        stage::Audio::setDeviceEnabled(false);
        // Lives to the end of SetUp, so what loading logs is neither printed nor passed to a log
        // that was already collecting.
        const CapturedLog quiet;
        openConfig();
        ResPool::init();
        Model::init();
        UserInfo::init();
        GameState::init();
    }

    void TearDown() override {
        GameState::destroy();
        UserInfo::destroy();
        Model::destroy();
        // Comes before the resource pool goes, so that objects released late still find it.
        stage::drainAutoreleasePool();
        ResPool::destroy();
        stage::Audio::destroyInstance();
        stage::UserSettings::destroyInstance();
    }

    static GMPlayer& player() { return *Model::getModel()->getPlayer(); }

    TempFolders m_folders;
};
