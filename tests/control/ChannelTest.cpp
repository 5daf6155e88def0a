#include <algorithm>
#include <filesystem>
#include <functional>

#include "config/shop/MallRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/notify/ResyncNotice.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/progress/GuideManage.h"
#include "model/story/ActivityStoryStatus.h"
#include "model/story/NormalSectionStatus.h"
#include "model/story/StatusManage.h"
#include "stage/base/Clock.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Scene.h"
#include "stage/widget/Button.h"
#include "tests/support/GameFixture.h"
#include "ui/common/LayerStack.h"
#include "ui/hall/LoadDataLayer.h"
#include "ui/story/list/ScriptLayer.h"

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Spy : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    int updateNotify(int code, int, const void* data) override {
        replies.push_back(code);
        if (const SentRequest* sent = GameControl::getControl()->answering()) answered.push_back(withoutSender(*sent));
        if (code == kNotifyResynced) {
            const auto& notice = *static_cast<const ResyncNotice*>(data);
            ResyncNotice kept;
            for (const SentRequest& sent : notice.unanswered) {
                kept.unanswered.push_back(withoutSender(sent));
                if (sent.isFrom(this)) ownUnanswered.push_back(withoutSender(sent));
            }
            notices.push_back(std::move(kept));
        }
        return consumes;
    }
    int updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) override {
        forms.push_back({tag, type, value});
        if (closesOnForm) GameControl::getControl()->removeLayer(this, false);
        return consumes;
    }

    int consumes = 0;
    bool closesOnForm = false;
    std::vector<int> replies;
    std::vector<ResyncNotice> notices;
    std::vector<SentRequest> answered;
    // Those of the notices that this screen sent.
    std::vector<SentRequest> ownUnanswered;
    std::vector<std::vector<uint32_t>> forms;

private:
    // A record holds its sender, which must not hold it back.
    static SentRequest withoutSender(SentRequest sent) {
        sent.sender = nullptr;
        return sent;
    }
};

std::vector<uint32_t> codesOf(const ResyncNotice& notice) {
    std::vector<uint32_t> codes;
    for (const SentRequest& sent : notice.unanswered) codes.push_back(sent.code);
    return codes;
}

class Screens : public GameFixture {
protected:
    static Spy* addSpy(bool newGroup = false) {
        Spy* spy = create<Spy>();
        control().addLayer(spy, newGroup, false);
        return spy;
    }

    template <class T>
    static std::vector<T*> shown(Node* root = director().getRunningScene()) {
        std::vector<T*> found;
        for (Node* node : root->listInDrawOrder()) {
            if (auto* match = dynamic_cast<T*>(node); match && node->isVisibleInTree()) found.push_back(match);
        }
        return found;
    }

    static std::string textOf(Node* root) {
        std::string text;
        for (const Node* node : root->listInDrawOrder()) text += node->getShownText();
        return text;
    }

    static void tap(Vec2 point) { director().getTouchDispatcher()->tap(point); }

    // A new game scene enters the zone; tells whether it sent a won battle's end that was owed.
    static bool entrySendsOwedEnd() {
        startScene();
        announce(kCmdEnterPartServer);
        return DataWait::getDataWait()->awaits(kCmdBattleEnd);
    }

    // Counts from the left, on the frontmost box of the class.
    template <class Box>
    static void press(size_t button) {
        director().advance(0.5f);
        tap(shown<Button>(shown<Box>().back()).at(button)->getWorldBoundingBox().center());
    }

    // As a tutorial's: it takes every touch ahead of the scene.
    void addGuideListener() {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](const Touch&) { return ++m_guideTouches > 0; };
        director().getTouchDispatcher()->addListener(listener, -128);
    }

    int m_guideTouches = 0;
};

class Channel : public Screens {
protected:
    void SetUp() override {
        Screens::SetUp();
        finishLoad();
    }
};

using Waits = Channel;
using Prompt = Channel;
using MessageBox = Channel;
using Loading = Screens;

TEST_F(Channel, OffersAReplyFromTheTopThroughCoveredGroupsUntilConsumed) {
    Spy* bottom = addSpy();
    Spy* covered = addSpy();
    Spy* top = addSpy(true);
    covered->consumes = 1;
    announce(kCmdHeroUpgrade, kErrCoinShort);
    EXPECT_THAT(top->replies, ElementsAre(kCmdHeroUpgrade));
    EXPECT_THAT(covered->replies, ElementsAre(kCmdHeroUpgrade));
    EXPECT_THAT(bottom->replies, IsEmpty());
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
}

TEST_F(Channel, AFormGoesOnPastAScreenThatClosesItself) {
    Spy* below = addSpy();
    addSpy()->closesOnForm = true;
    drainAutoreleasePool();
    EXPECT_EQ(control().updateForForm(kTagHall, 0, kFormRefresh), 0);
    EXPECT_EQ(below->forms.size(), 1u);
    below->consumes = 1;
    EXPECT_EQ(control().updateForForm(kTagHall, 0, kFormRefresh), 1);
}

TEST_F(Channel, ExplainsARefusalThatNoScreenTook) {
    Spy* screen = addSpy();
    for (const uint32_t withoutText : {0, 5, 74}) announce(kCmdHeroUpgrade, withoutText);
    announce(kNotifySummonRare, kErrDiamondShort);
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());

    announce(kCmdHeroUpgrade, kErrGoldShort);
    EXPECT_EQ(textOf(control().lastLayer()), "金币不足");
    press<MsgNotify>(0);
    // This code is also the id of the box that buys bag slots.
    announce(kCmdSkillUpgrade, kErrScrollShort);
    press<MsgNotify>(0);
    EXPECT_THAT(screen->forms, ElementsAre(Ids{kFormMsgBoxAnswer, MsgNotify::kAnswerOk, kCmdHeroUpgrade},
                                           Ids{kFormMsgBoxAnswer, MsgNotify::kAnswerOk, kMsgNone}));
}

TEST_F(Channel, LooksUpTheSenderOfAGiftWhoIsNoFriend) {
    announce(kCmdGetStrengthMail);
    EXPECT_EQ(waitCount(), 0u);
    EXPECT_FALSE(StrengthMailManage::getManage()->getNotify());

    StrengthMailManage::getManage()->addMail(makeRef<StrengthMail>());
    announce(kCmdGetStrengthMail);
    EXPECT_EQ(waitCount(), 1u);
    EXPECT_FALSE(StrengthMailManage::getManage()->getNotify()) << "red dots wait for the last reply";

    MainControl::clearSendBuffer();
    announce(kCmdGetStrangerList);
    EXPECT_TRUE(StrengthMailManage::getManage()->getNotify());
}

TEST_F(Channel, StrengthCostsItsFullPriceAfterTheSecondPurchase) {
    const MallRes& res = *ResPool::getMallResPool()->getRes(MallRes::kStrengthGoodsId);
    const auto goods = makeRef<Mall>();
    goods->setResId(MallRes::kStrengthGoodsId);
    MallPool::getMallPool()->addMall(goods);
    for (const bool isFullPrice : {false, true}) {
        goods->addCount(1);
        announce(kCmdBuyProps);
        EXPECT_EQ(res.getCurPrice() == res.getOrigiPrice(), isFullPrice);
    }
}

TEST_F(Waits, TheOverlayStaysUntilTheLastVisibleWaitIsAnswered) {
    control().waitEvent(kCmdLineup, false);
    EXPECT_THAT(shown<DataWait>(), IsEmpty());
    control().waitEvent(kCmdSellHero, true);
    control().waitEvent(kCmdSellHero, true);
    announce(kCmdSellHero);
    EXPECT_EQ(shown<DataWait>().size(), 1u);
    announce(kCmdSellHero);
    EXPECT_THAT(shown<DataWait>(), IsEmpty());

    EXPECT_EQ(control().flushWaitEvent(), 0);
    EXPECT_EQ(shown<DataWait>().size(), 1u);
    announce(kCmdLineup);
    EXPECT_EQ(control().flushWaitEvent(), 1);
    EXPECT_FALSE(control().isInputBlocked());
}

TEST_F(Waits, AScreenOpenedDuringAWaitIsCoveredAndOutlivesIt) {
    addGuideListener();
    control().getFriendList();
    control().removeAllLayers();
    Spy* screen = addSpy(true);
    tap({360, 640});
    EXPECT_EQ(m_guideTouches, 0);

    announce(kCmdGetFriendList);
    EXPECT_EQ(control().lastLayer(), screen);
    tap({360, 640});
    EXPECT_EQ(m_guideTouches, 1);
}

TEST_F(Prompt, OneAnswerSettlesBothKindsAndEntersTheZoneAgain) {
    Spy* screen = addSpy();
    addGuideListener();
    control().heroDecomp(kCaptain);
    for (int frame = 0; frame < 3; ++frame) announce(kNotifyNetException);
    announce(kNotifyNetLost);
    EXPECT_EQ(shown<ControlNotify>().size(), 2u);
    EXPECT_THAT(screen->replies, IsEmpty());

    press<ControlNotify>(0);
    EXPECT_THAT(shown<ControlNotify>(), IsEmpty());
    EXPECT_EQ(waitCount(), 1u);
    announce(kCmdEnterPartServer);
    EXPECT_EQ(control().lastLayer(), screen);

    announce(kNotifyNetException);
    EXPECT_EQ(shown<ControlNotify>().size(), 1u);
}

// The lists that the loading screen asks for after the player's record and id lists.
const CommandCode kStateLists[] = {
    kCmdPageEquInfo,      kCmdPageHeroInfo,         kCmdGetFragmentInfo,      kCmdGetEquFragInfo,
    kCmdGetPropsInfo,     kCmdGetNormalStoryStatus, kCmdGetExpertStoryStatus, kCmdGetActivityStoryStatus,
    kCmdGetLineupInfo,    kCmdGetDailyMission,      kCmdGetNormalMission,     kCmdGetActiviMission,
    kCmdGetFriendList,    kCmdGetOnlineFriendId,    kCmdGetMallInfo,          kCmdGetSystemMail,
    kCmdGetStrengthMail,  kCmdGetSignInfor,         kCmdGetBeginPresent,      kCmdGetLuckRotary,
    kCmdGetRechargeInfor, kCmdGetFriendAward,
};

TEST_F(Prompt, AfterTheRetryTheStateIsFetchedAgainBehindTheOverlayOnTheSameScreen) {
    Spy* screen = addSpy();
    GuideManage::getManage()->setCurStep(GuideManage::kGuideLineup);
    const GMPlayer* record = Model::getModel()->getPlayer();
    announce(kNotifyNetLost);
    press<ControlNotify>(0);

    for (const CommandCode code : {kCmdEnterPartServer, kCmdGetPlayerInfo}) {
        announce(code);
        EXPECT_EQ(waitCount(), 1u) << code;
        EXPECT_TRUE(shown<DataWait>().size() == 1 && control().isInputBlocked()) << code;
    }
    announce(kCmdPlayerIdList);
    EXPECT_EQ(waitCount(), std::size(kStateLists));
    for (const CommandCode code : kStateLists) announce(code);
    EXPECT_EQ(waitCount(), 0u) << "the same lists as the load, each once";
    EXPECT_FALSE(control().isInputBlocked());

    EXPECT_EQ(control().lastLayer(), screen);
    EXPECT_THAT(screen->replies, ElementsAre(kNotifyResynced)) << "told once all the lists are in, and only then";
    EXPECT_EQ(Model::getModel()->getPlayer(), record);
    EXPECT_EQ(GuideManage::getManage()->getCurStep(), GuideManage::kGuideLineup);

    // Once ended, an entry asks for nothing more.
    announce(kCmdEnterPartServer);
    EXPECT_EQ(waitCount(), 0u);
}

TEST_F(Prompt, EveryScreenIsToldOfTheFetchedStateThoughOneConsumesReplies) {
    Spy* covered = addSpy();
    Spy* top = addSpy();
    top->consumes = 1;
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    for (const CommandCode code : {kCmdEnterPartServer, kCmdGetPlayerInfo, kCmdPlayerIdList}) announce(code);
    for (const CommandCode code : kStateLists) announce(code);

    EXPECT_EQ(top->replies.back(), kNotifyResynced);
    EXPECT_THAT(covered->replies, ElementsAre(kNotifyResynced));
}

// The whole fetch after a retry, each reply answered with the result that `refused` gives it.
void answerResync(const std::function<uint32_t(CommandCode)>& refused = [](CommandCode) { return kErrNone; }) {
    for (const CommandCode code : {kCmdEnterPartServer, kCmdGetPlayerInfo, kCmdPlayerIdList}) {
        const uint32_t result = refused(code);
        Model::getModel()->notifyUpdate(code, result, nullptr);
        if (result != kErrNone) return;
    }
    for (const CommandCode code : kStateLists) Model::getModel()->notifyUpdate(code, refused(code), nullptr);
}

TEST_F(Prompt, AFetchWithARefusalTellsNoScreenAndAsksAgainKeepingWhatWentUnanswered) {
    struct Case {
        CommandCode refused;
        uint32_t result;
        bool asks;
    };
    const Case cases[] = {
        {kCmdEnterPartServer, kErrFailed, true},    {kCmdGetPlayerInfo, kErrFailed, true},
        {kCmdPlayerIdList, kErrFailed, true},       {kCmdGetMallInfo, kErrFailed, true},
        {kCmdPageHeroInfo, kErrHeroMaxLevel, true}, {kCmdGetRechargeInfor, kErrFailed, false},
    };
    for (const auto& [refused, result, asks] : cases) {
        Spy* screen = addSpy();
        control().heroDecomp(kCaptain);
        announce(kNotifyNetLost);
        press<ControlNotify>(0);
        answerResync([&](CommandCode code) { return code == refused ? result : uint32_t{kErrNone}; });
        EXPECT_EQ(waitCount(), 0u) << refused;
        EXPECT_THAT(shown<MsgNotify>(), IsEmpty()) << refused;
        if (asks) {
            EXPECT_THAT(screen->replies, IsEmpty()) << refused;
            EXPECT_EQ(textOf(shown<ControlNotify>().at(0)), "数据加载失败，是否重试？") << refused;
            press<ControlNotify>(0);
            answerResync();
        }
        ASSERT_EQ(screen->notices.size(), 1u) << refused;
        EXPECT_THAT(codesOf(screen->notices[0]), ElementsAre(kCmdHeroDecomp)) << refused;
        control().removeAllLayers();
    }
}

TEST_F(Prompt, TwoRetriesInARowHandOnWhatTheFirstLinkLeftUnanswered) {
    Spy* screen = addSpy();
    control().heroDecomp(kCaptain);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    announce(kCmdEnterPartServer);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    ASSERT_EQ(screen->notices.size(), 1u);
    EXPECT_THAT(codesOf(screen->notices[0]), ElementsAre(kCmdHeroDecomp));

    // Once announced, they are not handed on again.
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    ASSERT_EQ(screen->notices.size(), 2u);
    EXPECT_THAT(screen->notices[1].unanswered, IsEmpty());
}

// A request is recorded whole where it is sent: its code, what it carried and its sender, which is the screen offered
// a form or a reply when it went, or else the topmost layer that hears replies, above which a tab bar's layer may lie.
// The reply or the resync hands the record back.
TEST_F(Prompt, EachRequestComesBackWholeToTheScreenThatSentIt) {
    struct SendsOnForm : Spy {
        int updateForm(uint32_t, uint32_t, uint32_t, uint32_t, const void*) override {
            GameControl::getControl()->heroRefin({11, 12});
            return 1;
        }
    };
    Spy* below = addSpy();
    Spy* top = addSpy();
    control().addLayer(create<RZDrawLayer>(), false, false);
    control().postChangeName("新名字");
    Spy* sender = create<SendsOnForm>();
    control().addLayer(sender, false, false);
    Spy* above = addSpy();
    control().updateForForm(kTagNone, 0, kFormRefresh);

    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    ASSERT_EQ(above->notices.size(), 1u);
    EXPECT_THAT(codesOf(above->notices[0]), ElementsAre(kCmdChangeName, kCmdHeroRefin));
    EXPECT_THAT(above->ownUnanswered, IsEmpty());
    EXPECT_THAT(below->ownUnanswered, IsEmpty());
    ASSERT_EQ(top->ownUnanswered.size(), 1u);
    EXPECT_EQ(top->ownUnanswered[0].code, kCmdChangeName);
    EXPECT_EQ(top->ownUnanswered[0].text, "新名字");
    ASSERT_EQ(sender->ownUnanswered.size(), 1u);
    EXPECT_THAT(sender->ownUnanswered[0].numbers, ElementsAre(11u, 12u));

    // An answered one goes to the screens with its reply, the oldest of its code first.
    below->consumes = 1;
    control().buyProps(5, 1, 2);
    control().buyProps(6, 1, 3);
    announce(kCmdBuyProps);
    ASSERT_EQ(below->answered.size(), 1u);
    EXPECT_THAT(below->answered.back().numbers, ElementsAre(5u, 1u, 2u));
    announce(kCmdBuyProps);
    EXPECT_THAT(below->answered.back().numbers, ElementsAre(6u, 1u, 3u));
    EXPECT_EQ(control().answering(), nullptr);
}

// Animations go on under the overlay while the state is fetched again, and what they send meanwhile outlives a loss of
// that fetch.
TEST_F(Prompt, WhatAScreenSendsDuringAFetchComesBackWithTheFetchThatSucceeds) {
    Spy* screen = addSpy();
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    announce(kCmdEnterPartServer);
    control().getFriendInfo(42);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    ASSERT_EQ(screen->notices.size(), 1u);
    EXPECT_THAT(codesOf(screen->notices[0]), ElementsAre(kCmdGetFriendInfo));
    ASSERT_EQ(screen->ownUnanswered.size(), 1u);
    EXPECT_THAT(screen->ownUnanswered[0].numbers, ElementsAre(42u));
}

// A screen's own timer names it as the sender, whatever screen has come above it.
TEST_F(Prompt, AScreenNamesItselfForWhatItsTimersSend) {
    Spy* screen = addSpy();
    Spy* above = addSpy();
    {
        const GameControl::SendingAs sending(screen);
        control().getFriendInfo(42);
    }
    control().getFriendInfo(43);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    ASSERT_EQ(screen->ownUnanswered.size(), 1u);
    EXPECT_THAT(screen->ownUnanswered[0].numbers, ElementsAre(42u));
    ASSERT_EQ(above->ownUnanswered.size(), 1u);
    EXPECT_THAT(above->ownUnanswered[0].numbers, ElementsAre(43u));
}

// The story list asks for the activities again from its own timer once one has run out, with a popup that hears
// replies above it too.
TEST_F(Prompt, TheStoryListNamesItselfForWhatItsTimerAsksFor) {
    ActivityStoryStatus story;
    story.setResId(1);
    StatusManage::getStatusManage()->setActivityStoryStatus(story);
    control().switchScriptLayer(kStoryActivity);
    RZDrawLayer* list = kit::findTopmost<ScriptLayer>();
    ASSERT_NE(list, nullptr);
    addSpy();
    // The run time follows the time since boot, which frames alone do not move.
    stage::Clock::advance(2);
    director().advance(0.1f);
    stage::Clock::reset();
    const std::vector<SentRequest> sent = DataWait::getDataWait()->getCmdRecords();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().code, kCmdGetActivityStoryStatus);
    EXPECT_TRUE(sent.back().isFrom(list));
}

// What the controller asks for of its own accord, such as the senders of gifts who are no friends, is no screen's, and
// no screen on top finds it among its own after a loss or hears its reply as its own.
TEST_F(Prompt, WhatTheControllerAsksOfItsOwnAccordIsNoScreens) {
    Spy* screen = addSpy();
    StrengthMailManage::getManage()->addMail(makeRef<StrengthMail>());
    announce(kCmdGetStrengthMail);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    announce(kCmdGetStrangerList);  // the fetched gifts are looked up again
    ASSERT_EQ(screen->notices.size(), 1u);
    EXPECT_THAT(codesOf(screen->notices[0]), ElementsAre(kCmdGetStrangerList));
    EXPECT_THAT(screen->ownUnanswered, IsEmpty());

    struct Hears : Spy {
        int updateNotify(int code, int result, const void* data) override {
            if (code == kCmdGetStrangerList) own = GameControl::getControl()->answeringFrom(this) != nullptr;
            return Spy::updateNotify(code, result, data);
        }
        bool own = true;
    };
    auto* top = create<Hears>();
    control().addLayer(top, false, false);
    announce(kCmdGetStrengthMail);
    announce(kCmdGetStrangerList);
    EXPECT_FALSE(top->own);
}

// Ends the device's battle as won, and sends its end.
void winBattle(uint32_t battleId) {
    BattleStatus& battle = *StatusManage::getStatusManage()->getBattleStatus();
    battle.setBattleId(battleId);
    battle.setIsWin(true);
    GameControl::getControl()->postBattleEnd();
}

// A retry sends again the won battle's end that is still owed, whatever battle the device has begun since. The server
// refuses an end that it has had, so only the first sending's refusal is news.
TEST_F(Prompt, ARetrySendsAgainTheEndStillOwedWhateverBattleHasBegunSince) {
    winBattle(6);
    announce(kCmdBattleEnd, kErrBadBattleResult);
    EXPECT_EQ(textOf(control().lastLayer()), "战斗结果异常");
    press<MsgNotify>(0);

    winBattle(7);
    StatusManage::getStatusManage()->getBattleStatus()->battleInit();
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    announce(kCmdEnterPartServer);
    EXPECT_TRUE(DataWait::getDataWait()->awaits(kCmdBattleEnd));
    announce(kCmdBattleEnd, kErrBadBattleResult);
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
}

// The result screen opened before its end went, the section then changing on the device: a refused resend is judged
// once, from the record that the end went with, and the screen shows the gains exactly where the controller holds the
// win, and says nothing.
TEST_F(Prompt, TheResultShowsARefusedResendAsTheControllerJudgesIt) {
    StatusManage& progress = *StatusManage::getStatusManage();
    const uint32_t story = ResPool::getStoryResCfg()->getNormalStoryId(0);
    const uint32_t section = ResPool::getStoryResPool()->getRes(story)->getSectionList().front();
    NormalSectionStatus unwon;
    unwon.setResId(section);
    unwon.setStoryId(story);
    NormalSectionStatus won = unwon;
    won.setPassStar(3);
    for (const bool wonBeforeTheEndWent : {true, false}) {
        progress.setNormalSectionStatus(unwon);
        BattleStatus& battle = *progress.getBattleStatus();
        battle.setBattleType(BattleStatus::kBattleStory);
        battle.setStoryId(story);
        battle.setSectionId(section);
        battle.setPassStar(3);
        battle.setIsWin(true);
        control().loadBattleEnd();
        if (wonBeforeTheEndWent) progress.setNormalSectionStatus(won);
        winBattle(7);
        announce(kNotifyNetLost);
        press<ControlNotify>(0);
        announce(kCmdEnterPartServer);
        announce(kCmdBattleEnd, kErrBadBattleResult);
        progress.setNormalSectionStatus(won);
        for (const CommandCode code : {kCmdGetPlayerInfo, kCmdPlayerIdList}) announce(code);
        for (const CommandCode code : kStateLists) announce(code);

        EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
        const auto gains = std::ranges::count_if(shown<Node>(), [](const Node* node) {
            return node->getShownPicture().ends_with("zhandoushenglijiemian_1_huodejinbi.png");
        });
        EXPECT_EQ(gains, wonBeforeTheEndWent ? 0 : 1) << wonBeforeTheEndWent;
        control().removeAllLayers();
    }
}

class DayTurn : public Channel {
protected:
    void SetUp() override {
        Channel::SetUp();
        stage::Clock::set(1'800'000'000);
        ActivityStoryStatus story;
        story.setResId(1);
        story.setRemainTime(30);
        StatusManage::getStatusManage()->setActivityStoryStatus(story);
        control().getActivityStoryStatus();
        announce(kCmdGetActivityStoryStatus);
        // Answered, as the pump would take it off; else the minutes waited would be a time away with it awaited.
        MainControl::clearSendBuffer();
    }
    void TearDown() override {
        stage::Clock::reset();
        Channel::TearDown();
    }
};

TEST_F(DayTurn, OnceTheDayHasTurnedTheStateIsFetchedAndEveryScreenTold) {
    Spy* covered = addSpy();
    Spy* top = addSpy(true);
    stage::Clock::advance(29 * 60);
    director().step();
    EXPECT_EQ(waitCount(), 0u) << "not before";

    // Not while the player waits for an answer, which might cross the fetch.
    stage::Clock::advance(2 * 60);
    control().heroDecomp(kCaptain);
    director().step();
    EXPECT_EQ(waitCount(), 1u);
    announce(kCmdHeroDecomp);
    top->replies.clear();

    director().step();
    EXPECT_EQ(waitCount(), 1u);
    EXPECT_TRUE(control().isInputBlocked());
    for (const CommandCode code : {kCmdGetPlayerInfo, kCmdPlayerIdList}) announce(code);
    for (const CommandCode code : kStateLists) announce(code);
    EXPECT_EQ(waitCount(), 0u);
    for (const Spy* screen : {top, covered}) {
        ASSERT_EQ(screen->notices.size(), 1u);
        EXPECT_THAT(screen->notices[0].unanswered, IsEmpty());
    }
    EXPECT_THAT(top->replies, ElementsAre(kNotifyResynced));

    // Once, until the fetched stories tell of the next turn.
    director().step();
    EXPECT_EQ(waitCount(), 0u);
}

// The server rounds its minutes up, so its day may turn up to a minute before the game expects it. The activity list
// asks for the stories itself when their time runs out; a reply that already counts to the next day must not put off
// the day that has just begun.
TEST_F(DayTurn, AFetchOfTheStoriesJustAfterTheTurnPutsOffNoTurnAwaited) {
    addSpy();
    stage::Clock::advance(29 * 60 + 30);
    ActivityStoryStatus story = *StatusManage::getStatusManage()->getActivityStoryStatus(1);
    story.setRemainTime(24 * 60);
    StatusManage::getStatusManage()->setActivityStoryStatus(story);
    control().getActivityStoryStatus();
    announce(kCmdGetActivityStoryStatus);

    stage::Clock::advance(60);
    director().step();
    EXPECT_EQ(waitCount(), 1u) << "the day's counts are fetched";
}

// A link lost during the day's fetch: the retry's fetch is the one that counts, and it arms the watch for the next day.
TEST_F(DayTurn, ALinkLostDuringTheDaysFetchLeavesItToTheRetry) {
    Spy* screen = addSpy();
    stage::Clock::advance(31 * 60);
    director().step();
    for (const CommandCode code : {kCmdGetPlayerInfo, kCmdPlayerIdList, kStateLists[0]}) announce(code);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    answerResync();
    EXPECT_EQ(waitCount(), 0u);
    ASSERT_EQ(screen->notices.size(), 1u);
    EXPECT_THAT(screen->notices[0].unanswered, IsEmpty());

    director().step();
    EXPECT_EQ(waitCount(), 0u) << "not again at once";
    stage::Clock::advance(31 * 60);
    director().step();
    EXPECT_EQ(waitCount(), 1u);
}

// Whatever was awaited across a time away, of a few minutes as of hours, the state is fetched once it has come, and
// every screen is told. A frame that the fetch's own work may have stalled, while its requests are awaited, begins no
// other fetch; an hour away then does.
TEST_F(Channel, AnAnswerAwaitedAcrossATimeAwayIsFollowedByAFetchOfTheState) {
    Spy* screen = addSpy();
    control().heroDecomp(kCaptain);
    stage::Clock::advance(3 * 60);
    director().step();
    announce(kCmdHeroDecomp);
    EXPECT_EQ(waitCount(), 0u);

    const auto fetchAcross = [&](double away) {
        director().step();
        EXPECT_TRUE(DataWait::getDataWait()->awaits(kCmdGetPlayerInfo)) << away;
        stage::Clock::advance(away);
        director().step();
        for (const CommandCode code : {kCmdGetPlayerInfo, kCmdPlayerIdList}) announce(code);
        for (const CommandCode code : kStateLists) announce(code);
    };
    fetchAcross(5);
    ASSERT_EQ(screen->notices.size(), 1u);
    EXPECT_THAT(screen->notices[0].unanswered, IsEmpty());
    director().step();
    EXPECT_EQ(waitCount(), 0u) << "once after a stall";

    MainControl::clearSendBuffer();
    control().heroDecomp(kCaptain);
    stage::Clock::advance(60);
    director().step();
    announce(kCmdHeroDecomp);
    fetchAcross(3600);
    fetchAcross(0);
    EXPECT_EQ(screen->notices.size(), 3u);
    director().step();
    EXPECT_EQ(waitCount(), 0u) << "once after the fetch that the hour called for";
}

TEST_F(Prompt, ComesBackWhenTheZoneCannotBeReached) {
    announce(kNotifyNetLost);
    PartInfo::setSelectPart(nullptr);
    press<ControlNotify>(0);
    EXPECT_EQ(shown<ControlNotify>().size(), 1u);
    EXPECT_EQ(waitCount(), 0u);
}

TEST_F(MessageBox, EachButtonClosesItsOwnBoxAndAnswers) {
    struct Case {
        MsgNotify::MsgType type;
        size_t button;
        MsgNotify::Answer answer;
    };
    const Case cases[] = {
        {MsgNotify::kOkCancel, 0, MsgNotify::kAnswerOk},         {MsgNotify::kOkCancel, 1, MsgNotify::kAnswerCancel},
        {MsgNotify::kHeroBagFull, 1, MsgNotify::kAnswerSwallow}, {MsgNotify::kHeroBagFull, 2, MsgNotify::kAnswerSell},
        {MsgNotify::kHeroBagFull, 4, MsgNotify::kAnswerCancel},  {MsgNotify::kItemBagFull, 1, MsgNotify::kAnswerExpand},
    };
    Spy* screen = addSpy();
    for (const auto& [type, button, answer] : cases) {
        control().loadMsgNotify(type, "?", kMsgResign);
        Spy* later = addSpy();
        press<MsgNotify>(button);
        EXPECT_EQ(screen->forms.back(), (Ids{kFormMsgBoxAnswer, answer, kMsgResign}));
        EXPECT_EQ(control().lastLayer(), later);
        EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
    }
}

TEST_F(MessageBox, RefiningWhileLockedExplainsAndLeavesTheBoxOpen) {
    Spy* screen = addSpy();
    control().loadMsgNotify(MsgNotify::kHeroBagFull, "?", kMsgHeroBagFull);
    press<MsgNotify>(0);
    EXPECT_EQ(shown<MsgNotify>().size(), 2u);
    EXPECT_EQ(textOf(control().lastLayer()), control().getUnlockDes(UnlockFunctionRes::kFunctionRefinery));
    EXPECT_THAT(screen->forms, IsEmpty());
}

TEST_F(Loading, TheBarNeverMovesBackAndARefusalOnTheWayShowsNoBox) {
    const ProgressTimer& bar = *shown<ProgressTimer>().at(0);
    for (const auto& [code, percent] :
         {std::pair{kCmdEnterPartServer, 50}, {kCmdGetPlayerInfo, 66}, {kCmdPlayerIdList, 66}}) {
        announce(code);
        EXPECT_EQ(bar.getPercentage(), percent);
    }
    announce(kCmdGetMallInfo, kErrFailed);
    EXPECT_EQ(waitCount(), 21u);
    EXPECT_THAT(shown<DataWait>(), IsEmpty());
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
}

TEST_F(Loading, AListThatTheGameNeedsRefusedStopsTheLoadAndAsks) {
    for (const auto& [refused, loads] : {std::pair{kCmdPageHeroInfo, false},
                                         {kCmdGetActiviMission, false},
                                         {kCmdGetNormalStoryStatus, false},
                                         {kCmdGetRechargeInfor, true}}) {
        for (const CommandCode code : {kCmdEnterPartServer, kCmdGetPlayerInfo, kCmdPlayerIdList}) announce(code);
        for (const CommandCode code : kStateLists) announce(code, code == refused ? kErrFailed : kErrNone);
        EXPECT_EQ(control().isDataLoaded(), loads) << refused;
        if (loads) break;
        EXPECT_EQ(textOf(shown<ControlNotify>().at(0)), "数据加载失败，是否重试？") << refused;
        EXPECT_EQ(shown<LoadDataLayer>().size(), 1u);
        press<ControlNotify>(0);
        EXPECT_EQ(waitCount(), 1u) << "the load starts again";
    }
}

TEST_F(Loading, StopsAndAsksWhenThePlayerCannotBeHad) {
    announce(kCmdEnterPartServer);
    announce(kCmdGetPlayerInfo, kErrFailed);
    announce(kCmdGuideStep);
    EXPECT_FALSE(control().isDataLoaded());
    EXPECT_EQ(waitCount(), 0u);
    press<ControlNotify>(0);
    EXPECT_EQ(waitCount(), 1u);
    EXPECT_EQ(shown<LoadDataLayer>().size(), 1u);
}

TEST_F(Loading, ARetryDuringTheLoadLeavesTheChainToTheLoadingScreen) {
    announce(kCmdEnterPartServer);
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    announce(kCmdEnterPartServer);
    EXPECT_EQ(waitCount(), 1u);
    announce(kCmdGetPlayerInfo);
    announce(kCmdPlayerIdList);
    EXPECT_EQ(waitCount(), std::size(kStateLists));
}

TEST_F(Loading, ANewSceneStartsWithoutTheWaitsOfTheLast) {
    control().getFriendList();
    GameControl::destroy();
    EXPECT_EQ(GameControl::getControl(), nullptr);
    startScene();
    EXPECT_EQ(waitCount(), 1u);
}

// Cancel on the retry box ends the scene: a won battle's end still unanswered goes after the next entry of the player
// who won it, and of no other, whatever the other player won and was answered meanwhile.
TEST_F(Loading, AWonBattlesEndLeftForTheLoginGoesAfterTheNextEntryOfItsPlayerOnly) {
    DeviceInfo& device = *DeviceInfo::getDeviceInfo();
    device.setIsTourist(0);
    device.setAccount("winner");
    finishLoad();
    winBattle(7);
    const auto enterAnew = [](const char* account) {
        GameControl::destroy();
        DeviceInfo::getDeviceInfo()->setAccount(account);
        return entrySendsOwedEnd();
    };

    EXPECT_FALSE(enterAnew("other"));
    winBattle(3);
    announce(kCmdBattleEnd);
    EXPECT_TRUE(enterAnew("winner"));
    // Refused, as the server refuses an end that it has had: the record fetched next tells the rest.
    announce(kCmdBattleEnd, kErrBadBattleResult);
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
    EXPECT_FALSE(enterAnew("winner"));
}

// A platform login leaves the tourist flag as an earlier login set it; the player is the account his login was let in
// as, whatever the flag said when he won.
TEST_F(Loading, AWonBattlesEndIsOwedToTheAccountLetInWhateverTheTouristFlagSays) {
    DeviceInfo& device = *DeviceInfo::getDeviceInfo();
    device.setIsTourist(1);
    device.setAccount("platform-player");
    finishLoad();
    winBattle(7);

    GameControl::destroy();
    device.setIsTourist(0);
    EXPECT_TRUE(entrySendsOwedEnd());
}

// What a player whose link is down does: the game closed, or killed, before the end was answered. Whatever its name,
// another account of the device neither sends it nor settles it; an answer, even a refusal of the end sent again,
// means that it goes no more.
TEST_F(Loading, AWonBattlesEndGoesAfterANewRunOnlyToTheAccountOfItsKindAndName) {
    const auto enterAfterRestart = [](int kind) {
        GameControl::destroy();
        Model::destroy();
        Model::init();
        DeviceInfo::init();
        DeviceInfo::getDeviceInfo()->setAccountKind(kind);
        DeviceInfo::getDeviceInfo()->setAccount("veteran");
        return entrySendsOwedEnd();
    };
    enterAfterRestart(DeviceInfo::kAccountOfPlatform);
    finishLoad();
    winBattle(7);

    EXPECT_FALSE(enterAfterRestart(DeviceInfo::kAccountWithPassword));
    finishLoad();
    winBattle(3);
    announce(kCmdBattleEnd, kErrBadBattleResult);
    EXPECT_FALSE(enterAfterRestart(DeviceInfo::kAccountOfTourist));
    EXPECT_TRUE(enterAfterRestart(DeviceInfo::kAccountOfPlatform));
    announce(kCmdBattleEnd, kErrBadBattleResult);
    EXPECT_THAT(shown<MsgNotify>(), IsEmpty());
    EXPECT_FALSE(enterAfterRestart(DeviceInfo::kAccountOfPlatform));
}

// Without settings that can be written, the end goes as before and is still owed after a retry.
TEST_F(Loading, AWonBattlesEndThatTheDeviceCannotStoreStillGoesInThisRun) {
    const std::string settings = engine::RZEngine::getWriteablePath("deviceInfo.db");
    std::filesystem::remove(settings);
    std::filesystem::create_directory(settings);
    DeviceInfo::init();
    finishLoad();
    winBattle(7);
    EXPECT_TRUE(DataWait::getDataWait()->awaits(kCmdBattleEnd));
    announce(kNotifyNetLost);
    press<ControlNotify>(0);
    announce(kCmdEnterPartServer);
    EXPECT_TRUE(DataWait::getDataWait()->awaits(kCmdBattleEnd));
    EXPECT_THAT(m_log.text(), testing::HasSubstr("battle's end cannot be stored"));
}

TEST_F(Loading, AConfigurationWithoutRulesIsReportedInsteadOfRun) {
    GameControl::destroy();
    std::filesystem::remove(engine::RZEngine::getWriteablePath("res.db"));
    startScene();
    EXPECT_EQ(textOf(shown<ControlNotify>().at(0)), "游戏数据异常，请重新登录");
    EXPECT_EQ(waitCount(), 0u);
}

}  // namespace
