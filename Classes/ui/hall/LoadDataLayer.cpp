#include "ui/hall/LoadDataLayer.h"

#include "config/device/ConfigData.h"
#include "control/GameControl.h"
#include "framework/RZEngine.h"
#include "framework/image/AniFramePlayer.h"
#include "framework/image/CutImage.h"
#include "framework/scene/Placement.h"
#include "login/platform/GameSdk.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/progress/UnlockStatusManage.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "ui/common/DataWait.h"

using namespace stage;
using engine::RZEngine;

namespace {

constexpr int kCentreX = ConfigData::kDesignWidth / 2;
constexpr int kCaptionY = ConfigData::kDesignHeight / 6;
constexpr uint32_t kFirstPage = 1;

}  // namespace

bool LoadDataLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addBackdrop();
    addBar(kCaptionY - addCaption());
    showProgress(0);
    return true;
}

void LoadDataLayer::addBackdrop() {
    CutImage* backdrop = CutImage::create(CutImage::kLoadingBackdrop);
    backdrop->setPosition(getDesignSize().center());
    addBgNode(backdrop);
}

float LoadDataLayer::addCaption() {
    Label* caption = Label::createWithSystemFont("数据加载中，请稍后...", "Arial", 32);
    caption->setColor({0, 128, 255});
    caption->setPosition(kCentreX, kCaptionY);
    addContentNode(caption);
    return caption->getContentSize().height;
}

void LoadDataLayer::addBar(float y) {
    if (Sprite* base = RZEngine::getSprite("UIResDownload/ziyuanjindutiaodiceng.png")) {
        base->setPosition(kCentreX, y);
        addContentNode(base);
        m_barWidth = base->getContentSize().width;
    }
    m_barLeft = kCentreX - m_barWidth / 2;

    m_bar = ProgressTimer::create(RZEngine::getSprite("UIResDownload/ziyuanjiazaijindutiao_N.png"));
    m_bar->setPosition(kCentreX, y);
    addContentNode(m_bar);

    m_runner = AniFramePlayer::create(
        {"UIResDownload/chongwu1.png", "UIResDownload/chongwu2.png", "UIResDownload/chongwu3.png"}, 0.1f);
    if (!m_runner) return;
    m_runner->setAnchorPoint(kAnchorMiddle);
    m_runner->setPositionY(y);
    addContentNode(m_runner);
}

void LoadDataLayer::showProgress(int percent) {
    // The total grows as the chain goes on, and the bar must not move back.
    m_percent = std::max(m_percent, percent);
    m_bar->setPercentage(m_percent);
    if (m_runner) m_runner->setPositionX(m_barLeft + m_barWidth * m_percent / 100);
}

int LoadDataLayer::updateNotify(int code, int result, const void* /*data*/) {
    advanceChain(code, result);

    const uint32_t total = DataWait::getDataWait()->getCmdSum();
    const uint32_t pending = DataWait::getDataWait()->getCmdSize();
    if (pending == 0 && !m_listsRequested) return 0;

    showProgress(static_cast<int>(uint64_t{total - pending} * 100 / total));
    if (pending == 0) {
        m_listsRequested = false;
        UnlockStatusManage::getUnlockStatusManage()->initData();
        GameControl::getControl()->dataReceiveFinish();
    }
    return 0;
}

void LoadDataLayer::advanceChain(int code, int result) {
    if (code != kCmdEnterPartServer && code != kCmdGetPlayerInfo && code != kCmdPlayerIdList) return;
    GameControl& control = *GameControl::getControl();
    m_listsRequested = false;

    // An empty player would restart the tutorial and overwrite the real one's progress.
    if (result != kErrNone) {
        control.reportLoadFailure();
    } else if (code == kCmdEnterPartServer) {
        Model::getModel()->resetData();
        control.getPlayerInfo();
    } else if (code == kCmdGetPlayerInfo) {
        GameSdk::submitLoginGameRole();
        control.getPlayerIdList();
    } else {
        requestLists();
    }
}

void LoadDataLayer::requestLists() {
    GameControl& control = *GameControl::getControl();
    const GMPlayer& player = *Model::getModel()->getPlayer();
    m_listsRequested = true;

    // The equipment comes before the heroes that wear it.
    control.getPageEquInfo(kFirstPage, player.getEquCount());
    control.getPageHeroInfo(kFirstPage, player.getAllHeroCount());
    control.getFragmentInfo();
    control.getEquFragInfo();
    control.getPagePropsInfo(kFirstPage, player.getPropsCount());
    control.getNormalStoryStatus();
    control.getExpertStoryStatus();
    control.getActivityStoryStatus();
    control.getLineupInfo();
    control.getDailyMission();
    control.getNormalMission();
    control.getActiviMission();
    control.getFriendList();
    control.getOnlineFriendId();
    control.getPageMallInfo();
    control.getSystemMail();
    control.getStrengthMail();
    control.getSignInfor();
    control.getBeginPresent();
    control.getLuckRotary();
    control.getRechargeInfor();
    control.getFriendAward();
}
