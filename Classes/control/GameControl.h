// The controller of the game scene. Screens open each other, send requests, pass forms and check rules through it, and
// it offers them every reply. Each group of members names its source file in control/game/.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/GameEnums.h"
#include "config/device/OwedBattleEnd.h"
#include "config/mission/MissionRes.h"
#include "config/player/UnlockFunctionRes.h"
#include "control/game/GameLayerTag.h"
#include "control/game/ServerErrorCode.h"
#include "control/protocol/CommandCode.h"
#include "control/protocol/ReplyData.h"
#include "framework/notify/ResyncNotice.h"
#include "framework/scene/RZSceneControl.h"
#include "model/Model.h"
#include "model/battle/DropItem.h"
#include "model/friend/FriendInfo.h"
#include "model/item/Fragment.h"
#include "model/story/SectionRecord.h"
#include "ui/common/ControlNotify.h"
#include "ui/common/MsgNotify.h"

class BattleStatus;
class EquRes;
class EquResCfg;
class Friend;
class HeroRes;
class HeroResCfg;
class SancRes;
class SancResCfg;
class SkillRes;

using ChapterType = StoryType;

// Where a task's "go" button leads. The numbers left out lead nowhere.
enum AccessToType : uint32_t {
    kAccessNone = 0,
    kAccessRecharge = 1,
    kAccessHeroUpgrade = 2,
    kAccessHeroEvolve = 3,
    kAccessEquStrong = 4,
    kAccessEquBaptize = 5,
    kAccessFriends = 8,
    kAccessAltar = 9,
    kAccessNormalStory = 10,
    kAccessExpertStory = 11,
    kAccessActivityStory = 12,
    kAccessHeroBag = 14,
    kAccessEquipBag = 15,
    kAccessPropsBag = 16,
    kAccessSquad = 17,
    kAccessMail = 18,
    kAccessShop = 19,
};

// Pictures to draw over each other, the bottom one first, each with whether its file is scrambled.
using PictureStack = std::vector<std::pair<std::string, bool>>;

class GameControl : public RZSceneControl {
public:
    using IdList = std::vector<uint32_t>;
    using Selection = std::map<uint32_t, bool>;

    // Life cycle: GameControl.cpp
    static void init();
    static int destroy();
    // Null outside the game scene.
    static GameControl* getControl() { return sm_control; }

    // Names a screen as the sender of what is sent while it lasts: a walk's screen, or one sending from its own timers,
    // which no walk names; null names no sender. It does nothing outside the game scene, and outlives a controller
    // ended meanwhile.
    class SendingAs {
    public:
        explicit SendingAs(RZDrawLayer* screen);
        ~SendingAs();
        SendingAs(const SendingAs&) = delete;
        SendingAs& operator=(const SendingAs&) = delete;

    private:
        std::weak_ptr<const void> m_life;
    };

    stage::Scene* buildScene() override;
    void updateLogic(float dt) override;
    void loadRes() override {}
    void unloadRes() override;

    int enterPartServer();
    int exitPartServer();
    int getPlayerInfo();
    int dataReceiveFinish();
    bool isDataLoaded() const { return m_dataLoaded; }
    // Leaves the game with the next update, so a screen may ask for it from anywhere.
    void returnToLogin();

    void setBgMusic(bool on);
    void setEffectMusic(bool on);

    // Into and out of a battle: GameControlBattle.cpp
    void switchToBattleScene();
    void resumeControl();
    int postBattleEnd();
    // Sends again a won battle's end that was left unanswered, once the player who won it has entered: after a new
    // login, or after a retry.
    void sendOwedBattleEnd();
    // What the state keeps of a section that an end changes, and whether the state fetched since the record was taken
    // tells that the server holds the end: a win of so many stars there, or a sweep.
    enum class HeldEnd { kHeld, kNotHeld, kUntold };
    struct SectionEnd {
        uint32_t storyId = 0;
        uint32_t sectionId = 0;
        uint32_t stars = 0;  // of a win
        bool isSweep = false;
    };
    SectionRecord readSectionRecord(uint32_t storyId, uint32_t sectionId) const;
    HeldEnd judgeEnd(const SectionEnd& end, const SectionRecord& before) const;
    // The judgement of that battle's end refused when it went again, made once from the state fetched after it and
    // handed to its result screen as the controller acts on it; none before or after.
    std::optional<HeldEnd> getJudgedEnd(uint32_t battleId) const {
        if (!m_judgedEnd || m_judgedEnd->battleId != battleId) return std::nullopt;
        return m_judgedEnd->held;
    }
    int switchToGuide();
    int createGuideBattleStatus();

    // The tutorial: GameControlGuide.cpp
    // Whether the tutorial still runs.
    bool getkDebug() const;
    int getCurStep() const;
    int getSubStep() const;
    void nextSubStep();
    // The sub-step that the tutorial has reached in this step, or -1 while it is at another one.
    int getLessonSubStep(uint32_t guideStep) const;
    // Moves the tutorial past the sub-step when it stands there in this step, and tells whether it did.
    bool passLessonSubStep(uint32_t guideStep, int subStep);
    void finishCurStep();
    // The story lesson's battle again, since the server holds no win of it: the lesson points at its section anew.
    void backToStoryLesson();
    // The summon lesson from the hall's finger on the altar, and the hall.
    void backToSummonLesson();
    // Whether the server's state shows the deed that the current step teaches done, as a new login judges it.
    bool showsCurStepDone() const;
    uint32_t getLockStep() const;
    void setLockStep(uint32_t step);
    void finishLockStep();
    bool getIsFirst() const;
    void setFirstDone();

    // Replies and forms, offered to the screens from the top of the stack: GameControlChannel.cpp
    void updateForCommand(uint32_t code, uint32_t result, const void* data) override;
    // 1 when a screen consumed the form.
    int updateForForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value = 0, const void* data = nullptr);
    int getStrangerList(const IdList& userIds);

    // Red dots: GameControlRedDots.cpp
    int updateStatus();

    // Error texts: GameControlErrors.cpp
    // Empty for a code without a text.
    std::string getErrorString(uint32_t code) const;
    int processErrorNotify(uint32_t code, uint32_t result, const void* data);

    // Awaited replies: GameControlWaits.cpp. Each wait keeps the record of its request, whose sender is the screen
    // that was offered a reply or a form when it was sent, or else the topmost layer that hears replies, which has the
    // touches.
    int waitEvent(uint32_t code, bool visible);
    int receiveEvent(uint32_t code);
    int clearEvent();
    // The request that the reply now offered to the screens answers; null outside a reply, or for one not awaited.
    const SentRequest* answering() const { return m_answering ? &*m_answering : nullptr; }
    // The same when the screen sent that request; null for another's.
    const SentRequest* answeringFrom(const stage::Ref* screen) const {
        return m_answering && m_answering->isFrom(screen) ? &*m_answering : nullptr;
    }
    // 1 when nothing is awaited. Otherwise 0, and the overlay stays up until every reply has come.
    int flushWaitEvent();
    // For a screen that can no longer tell what the server holds: the state is fetched again, as after a time away,
    // once nothing is awaited, and every screen told.
    void fetchStateAgain() { m_stateInDoubt = true; }
    // Whether the waiting overlay or a connection prompt covers the screen. Both lie over the stack, not in it, and
    // take every touch, even from listeners with a fixed priority.
    bool isInputBlocked() const;

    // The connection prompt: GameControlConnection.cpp
    void loadControlNotify(ControlNotify::MsgType type, const std::string& text, uint32_t id, const void* data);
    int updateForControl(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data);
    // The initial load cannot go on: offers to try again or to return to the login scene.
    void reportLoadFailure();

    // Stories, missions and unlocks: GameControlStory.cpp, GameControlMissions.cpp, GameControlUnlocks.cpp
    ChapterType getStoryType(uint32_t storyId) const;
    // 0 after a story's last section.
    uint32_t getNextSection(uint32_t storyId, uint32_t sectionId) const;
    int passSection();
    int sweepSection();
    int processMissionEvent(uint32_t code, uint32_t result, const void* data);
    bool getIsUnlock(uint32_t functionId) const;
    std::string getUnlockDes(uint32_t functionId) const;
    // Both return the first function opened, or kFunctionNone.
    uint32_t flushUnlockStatus(UnlockFunctionRes::UnlockTargetType type, uint32_t value);
    // Flushes every level and VIP level that the player has reached, then the section just passed, if any.
    uint32_t flushReachedUnlocks(uint32_t passedSectionId = 0);

    // The stack: GameControlNavigation.cpp
    // Shrinks a popup away, wherever it lies in the stack. The second form also takes the cover beneath it.
    void closePopup(RZDrawLayer* popup);
    void closeCoveredPopup(RZDrawLayer* popup);
    // Takes off the top sub-screen together with the hall's two bars beneath it.
    void closeSubScreen();
    void loadBlackConver();
    void loadMsgNotify(MsgNotify::MsgType type, const std::string& text, uint32_t msgId = kMsgNone,
                       const void* data = nullptr);
    void switchToLayer(AccessToType dest, uint32_t returnTag = kTagNone, const void* data = nullptr);

    // screens/GameControlScreensHall.cpp
    void switchToHallLayer();
    void switchToPlayerInfoView();
    void switchToChangeNameLayer();
    void switchToActivityLayer();
    void switchToOtherLayer();
    void switchToTeamInfo();
    void switchToExchangeLayer();

    // screens/GameControlScreensStory.cpp
    void switchScriptLayer(uint32_t tab);
    // Unless `noApply`, the section list then applies for friendship with the user.
    void switchSectionLayer(uint32_t storyId, bool noApply = true, uint32_t userId = 0);
    void switchAssistFriends();
    void switchFormationLayer();
    void switchToFormationView();
    void loadBattleEnd();
    void switchSweepLayer(uint32_t storyId, uint32_t sectionId);

    // screens/GameControlScreensHero.cpp
    void switchToHeroBag();
    void switchToHeroProperty(uint32_t heroId);
    void switchToSkillInfoView(uint32_t heroId, SkillRef skill);
    void switchToHeroSellLayer(uint32_t callerTag);

    // screens/GameControlScreensGrowth.cpp
    void switchToUELayer(uint32_t heroId, int tab, uint32_t callerTag);
    void switchToHeroSwallowLayer(const IdList& selected, bool unused = false);
    void loadHeroMaterialLayer(uint32_t neededCount, const Selection& chosen);
    void loadWaitEvolutionLayer();
    void switchToHeroRefiSwitchLayer();
    void LoadHeroRefiBags(bool heroTab, const IdList& heroIds, const std::vector<Fragment>& fragments);

    // screens/GameControlScreensLineup.cpp
    void switchToSquad();
    void switchToHeroReplaceLayer(bool master);
    void switchToSelectCaptainLayer();

    // screens/GameControlScreensEquip.cpp
    void switchToEquipLayer(uint32_t equId, int tab, uint32_t callerTag);
    void loadEquipMaterialLayer(uint32_t equId, const Selection& chosen);
    void switchToEquipReplaceLayer(uint32_t heroId, const IdList& candidates);
    void switchToEquPropertyInfo(uint32_t heroId, uint32_t equId, bool heroActions, bool hideForge);
    void switchToSancLayer(uint32_t heroId, int tab);
    void switchToWeaponPropertyInfo(uint32_t heroId);

    // screens/GameControlScreensBag.cpp
    void switchToPropsBag();
    void switchToEquipSellLayer();
    void loadEquipFragInforLayer(uint32_t resId);
    void loadBagOpenLayer(const GainedItemMap& items, const std::string& title, bool popupOnly);
    void closeBagOpenLayer();

    // screens/GameControlScreensShop.cpp
    void switchToPropsShop();
    void loadGifBagInfoLayer(uint32_t mallId);
    void loadBuyPropsLayer(uint32_t mallId);
    void switchToRechargeLayer(uint32_t returnTag);
    void removeRechargeLayer(uint32_t returnTag);

    // screens/GameControlScreensFriend.cpp
    void switchToFriendsLayer(uint32_t tab);
    void switchToFriendsInfoView(int index, FriendInfo::FriendType list, bool withActions);
    void loadChangeSignLayer();
    void switchToRequestRewardLayer();
    // Asks whether to befriend the stranger who lent his hero to a battle of that story.
    void switchFriendRequest(const Friend& ally, uint32_t storyId);

    // screens/GameControlScreensMail.cpp
    void switchToEmailLayer();
    void loadEmailInforLayer(uint32_t mailId);

    // screens/GameControlScreensWelfare.cpp
    void loadSignInLayer();
    void switchToBeginPresentLayer();
    void loadRotaryTableLayer();
    void switchToTaskLayer();
    void loadActivityReward(uint32_t missionId, bool preview);

    // screens/GameControlScreensAltar.cpp
    void switchToAltarSummonLayer(int start);
    void switchToSummonSuccessLayer(uint32_t kind, uint32_t ten, const SummonResultMap& results, uint32_t mustDropFive);

    // screens/GameControlScreensArena.cpp
    void switchToPVPLayer();
    void switchToWeekRewardLayer();
    void switchToPVPBattleEndLayer();

    // The lists of the player's whole state, after his record and id lists: GameControlResync.cpp
    void requestStateLists();
    // Once the last request's lists are all in: whether each came back, none that the game needs refused, and then
    // the unlocks are worked out from them; otherwise the load failure is reported.
    bool finishStateLists();

    // Requests. Each registers its wait and returns the sender's result: GameControlRequests.cpp
    int getPlayerIdList();
    int getPageHeroInfo(uint32_t first, uint32_t count);
    int getPageEquInfo(uint32_t first, uint32_t count);
    int getPagePropsInfo(uint32_t first, uint32_t count);
    // The whole bag, on one page, as the player's state lists it.
    int getAllPropsInfo();
    int getFragmentInfo();
    int getEquFragInfo();
    int getPageMallInfo();
    int getRechargeInfor();
    int postSignName(const std::string& sign);
    int postChangeName(const std::string& name);

    int postEquSynth(uint32_t resId, EquQuality quality);
    int sellEquipment(const std::set<uint32_t>& equIds);
    // 0 the hero bag, 1 the item bag.
    int extendBag(uint32_t bag);
    int openProps(uint32_t propsId);
    int buyProps(uint32_t mallId, uint32_t goodsType, uint32_t count);
    int propsSynth(uint32_t propsId);
    int postExchangeCode(const std::string& code);
    int getRemainTime();
    int altarSummon(uint32_t kind, uint32_t count, uint32_t paid);

    int heroUpgrade(uint32_t heroId, const IdList& materials);
    int heroEvolve(uint32_t heroId, const IdList& materials);
    int heroDecomp(uint32_t heroId);
    int heroRefin(const IdList& heroIds);
    int fragmentRefin(const std::vector<Fragment>& fragments);
    int heroSynth(const Fragment& main, const Fragment& universal);
    int sellHero(const IdList& heroIds);
    int skillUpgrade(uint32_t heroId, uint32_t skill);
    int equBaptize(uint32_t equId);
    int sancUpgrade(uint32_t heroId, uint32_t levels);
    int sancEvolve(uint32_t heroId);

    int getNormalStoryStatus();
    int getExpertStoryStatus();
    int getActivityStoryStatus();
    int getLineupInfo();
    int postLineupUpgrade(uint32_t lineupId);
    int postLineupLearn(uint32_t lineupId);
    int getDailyMission();
    int getNormalMission();
    int getActiviMission();

    int getStrengthMail();
    int getSystemMail();
    int usedStrengthMail(uint32_t mailId);
    int usedSystemMail(uint32_t mailId);
    int readSystemMail(uint32_t mailId);
    int deleteSystemMail(uint32_t mailId);

    int getFriendList();
    int getFriendInfo(uint32_t userId);
    int postDeleteFriend(uint32_t userId);
    int getOnlineFriendId();
    int getOnlineFriendInfo(const IdList& userIds);
    int getOnlineStrangerInfo(uint32_t count);
    int postApplyFriend(uint32_t userId);
    int postAcceptFriend(uint32_t userId);
    int postRejectFriend(uint32_t userId);
    int postSendStrength(const IdList& userIds);
    int postSearchFriend(uint32_t userId);
    int getFriendAward();
    int postInviteCode(const std::string& code);
    int postFriendAwardObtain(uint32_t awardId);

    int getSignInfor();
    int postSignIn(uint32_t reSign);
    int postReceiveReward(uint32_t tier);
    int getBeginPresent();
    int postReceivePresent(uint32_t presentResId);
    int getLuckRotary();
    int receiveRotaryItem();

    // Requests that look at the model first: GameControlCheckedRequests.cpp. These send nothing and return 0 when
    // nothing would change, and 1 for a hero or piece that does not exist.
    int postHeroProtect(uint32_t heroId, bool protect);
    int equUpdate(uint32_t heroId, const IdList& equIds);
    int equUpdate(uint32_t heroId, uint32_t equId);
    int postLineup();
    // These return 1 when they send nothing.
    int equStrong(uint32_t equId, const IdList& materials);
    int equUnload(uint32_t heroId, uint32_t equId);
    int masterList(const IdList& heroIds);
    int slaveList(const IdList& heroIds);
    int setMasterList(const IdList& heroIds);
    int setSlaveList(const IdList& heroIds);
    int postCaptain(uint32_t heroId);
    int postMissionObtain(MissionRes::MissionType type, uint32_t missionId);
    // These take their arguments from the battle and sweep status.
    int postBattleBegin();
    int postSweepBegin();
    int postSweepEnd();

    // What the player can afford, as a ServerErrorCode: GameControlRules.cpp
    int isEnableHeroEvolve(uint32_t heroId) const;
    int isEnableSkillUpgrade(uint32_t heroId, uint32_t skill) const;
    int isEnableSancEvolve(const Sanctity* weapon) const;
    int isEnableSancUpgrade(uint32_t heroId, uint32_t levels) const;
    // As many of the next ten levels as the coins pay for; 1 when the weapon is at its cap.
    int getSancUpgradeMaxLv(const Sanctity* weapon, uint32_t& levels, uint32_t& gold) const;

    // Heroes and what they wear: GameControlHeroes.cpp
    int oneKeyEquipment(uint32_t heroId, IdList& best) const;
    int unloadEqu(uint32_t heroId, uint32_t equId, IdList& slots) const;
    int getTeamLead(const IdList& heroIds) const;
    int getTeamFightPower(const IdList& heroIds) const;
    uint32_t getMaxSlaveCount(uint32_t playerLv) const;
    void getHeroListByQuality(HeroQuality quality, IdList& out) const;
    void getHeroListByResId(uint32_t resId, IdList& out) const;
    // Members of the squad count as protected.
    void getProtectHeroList(IdList& out) const;
    void getUnProtectHeroList(IdList& out) const;
    int getEvolveHeroMaterial(uint32_t heroId, IdList& same, IdList& universal) const;
    // The heroes that can still evolve, those that are ready first.
    void getHeroEvoluList(IdList& out) const;
    // An autoreleased hero in no pool; null for an unknown record.
    Hero* createHero(uint32_t resId, HeroQuality quality, uint32_t lv, uint32_t itemId) const;

    // Lookups, null when absent: GameControlLookups.cpp
    Hero* getHero(uint32_t heroId) const;
    Equipment* getEqu(uint32_t equId) const;
    const HeroRes* getHeroRes(uint32_t resId) const;
    const EquRes* getEquRes(uint32_t resId) const;
    const SancRes* getSancRes(uint32_t resId) const;
    const SkillRes* getSkillRes(uint32_t resId) const;
    const HeroResCfg* getHeroResCfg() const;
    const EquResCfg* getEquResCfg() const;
    const SancResCfg* getSancResCfg() const;

    // Rewards applied on the device: GameControlRewards.cpp
    // `itemId` is the id that the server gave to a new hero or piece, otherwise 0.
    void getSomeItems(uint32_t dropId, uint16_t itemId);
    int handlePropsSynth(uint32_t propsId);

    // Drops, rolled and shown: GameControlDrops.cpp
    // From `lo` to `hi` - 1.
    uint32_t getRandomValue(uint32_t lo, uint32_t hi);
    int createSweepResult();
    int createDropItem();
    DropItem getDropItem(uint32_t id) const;
    // The frame comes first; empty for an id that names nothing to show.
    PictureStack getDropItemImage(uint32_t id) const;
    std::string getDropItemName(uint32_t id) const;
    std::string getPropsImage(PropsType type) const;

    // Developer commands: GameControlDeveloper.cpp
    int testPostPlayerInfo();
    int testAddHeroInfo();
    int testAddEquInfo();
    // Defined with the developer screens, which the game itself does not link.
    void switchToHeroTest();

private:
    // What a group holds beneath its screen.
    enum class Bars { kBoth, kBottomOnly };

    // Why the controller itself prompts the player.
    enum PromptKind : uint32_t { kPromptNetException = 1, kPromptNetLost, kPromptLoadFailed, kPromptBadConfig };

    // How far the state is fetched again after a retry: the entry, the record and the id lists, then the lists.
    enum class Resync { kNone, kChain, kLists };
    // How a walk of the screens offers a notification: a reply until a screen consumes it, a notice of the controller's
    // own to every screen still on the stack.
    enum class Offer { kUntilConsumed, kEveryScreen };

    GameControl();
    ~GameControl() override;

    void startLoading();
    void takeDownScene();
    void resumeTutorial();
    int beforeNotify(uint32_t code, uint32_t result, const void* data);
    int afterNotify(uint32_t code, uint32_t result, const void* data);
    void lookUpStrangers();
    // Top first, then the player bars. Returns whether a screen consumed it, or nullopt once the controller is gone.
    std::optional<bool> offerToScreens(uint32_t code, uint32_t result, const void* data, Offer offer);
    // Registers a visible wait, with the record of what is sent, and sends.
    template <class Sender, class... Args>
    int request(CommandCode code, Sender sender, const Args&... args) {
        return request(SentRequest::of(code, args...), sender, args...);
    }
    // The same, for a record that keeps more than the arguments.
    template <class Sender, class... Args>
    int request(SentRequest sent, Sender sender, const Args&... args) {
        awaitReply(std::move(sent), true);
        return sender(args...);
    }
    void awaitReply(SentRequest sent, bool visible);
    // Ends every wait, and hands back the records of their requests, oldest first.
    std::vector<SentRequest> takeWaits();
    // Sends what the controller asks for of its own accord, whatever touch or walk is under way: a fetch's requests,
    // a lookup that a reply calls for, the end of a battle just left. No screen sent them, so none is their sender.
    template <class Send>
    void sendOfItsOwn(Send send) {
        const SendingAs none(nullptr);
        send();
    }
    // The screen that the current walk offers a reply or a form to, if any: GameControlChannel.cpp
    const RZDrawLayer* actingScreen() const;
    void rollDrops(uint32_t sectionId, BattleStatus& battle);

    void showNetPrompt(PromptKind kind);
    void closePrompts();
    void reconnect();
    // Takes each reply of the chain to the next request, and ends when nothing is awaited.
    void resyncAfterEntry(uint32_t code, uint32_t result);
    // Asks the open offer boxes again, then offers kNotifyResynced to every screen, top first.
    void announceResync();
    // Counts off a list that the load or a resync awaits.
    void takeStateList(uint32_t code, uint32_t result);
    // Whether the reply belongs to the resync under way, which the screens hear of only through its notice.
    bool isResyncReply(uint32_t code) const;
    void noteDayTurn();
    void noteServerDay();
    void watchDayTurn();
    void watchTimeAway();
    bool mayFetchOfItsOwn() const;
    void fetchStateOfItsOwn();
    // The fetch under way ends, whether or not it counts.
    void endResync();
    // Puts the overlay up or takes it down, as the waits require, and gives the touches to whatever is on top.
    void flushOverlay();

    // A switch begins its group first and creates its screen afterwards, since a screen's `init` may send forms and add
    // layers. A home screen's group replaces the whole stack.
    void beginHome(Bars bars = Bars::kBoth);
    // A sub-screen covers the current group with one of its own.
    void beginSubScreen(Bars bars = Bars::kBoth);
    // Each passes over null.
    void showScreen(RZDrawLayer* screen);
    void slideInScreen(RZDrawLayer* screen);
    void showPopup(RZDrawLayer* popup);
    // Removes layers from the top until that many are left.
    void removeLayersAbove(int count);
    // The hall's two bars: screens/GameControlScreensHall.cpp
    void addBottomBar();
    void addPlayerBar();
    // Does nothing for any other layer.
    static void refreshPlayerBar(RZDrawLayer* layer);

    static constexpr int kWaitZOrder = 1;
    static constexpr int kPromptZOrder = 2;

    static GameControl* sm_control;
    int sendBattleEnd(const OwedBattleEnd& end);
    // Any answer settles the end that the player who plays now left owed. Returns whether that end had gone again.
    bool settleBattleEnd(uint32_t result);
    // Once the state has been fetched, judges the end that the player left refused when it went again.
    void judgeRefusedEnd();
    // Says so where that judgement shows the win not held, and only then forgets the end.
    void tellIfResentEndUnheld();
    enum class DayTurn { kNone, kTurned, kUnknown };
    // Whether the server's day turned between two states, told by the day of each.
    static DayTurn compareDays(int64_t before, int64_t now);

    // The prompts on screen, by the kind of failure that asked.
    std::map<uint32_t, stage::RefPtr<ControlNotify>> m_netPromptShown;
    bool m_dataLoaded = false;
    bool m_configLoaded = false;
    bool m_leaving = false;
    bool m_stateInDoubt = false;
    Resync m_resync = Resync::kNone;
    // The tutorial's step as last reported. No reply is awaited for it, so it can go with a lost link unnoticed.
    uint32_t m_guideStepReported = 0;
    // Whether the server still holds the free rare summon, which the summon lesson makes, as it last told.
    bool m_rareSummonFree = true;
    std::optional<SentRequest> m_answering;
    std::vector<RZDrawLayer*> m_acting;
    // The requests that lost links left unanswered, handed to the screens with the resync that succeeds.
    std::vector<SentRequest> m_unanswered;
    struct JudgedEnd {
        uint32_t battleId = 0;
        HeldEnd held = HeldEnd::kUntold;
    };
    std::optional<JudgedEnd> m_judgedEnd;
    // The state lists not yet back, and whether one that the game needs was refused.
    std::multiset<uint32_t> m_listsAwaited;
    bool m_listRefused = false;
    // When the day's turn is due, in seconds since boot; 0 while unknown. That clock goes on while no frame is drawn
    // and the device sleeps, and setting the device's clock does not move it, so the moments below are on it too.
    int64_t m_dayTurnsAt = 0;
    // The server's day of the state held; 0 while unknown.
    int64_t m_serverDay = 0;
    // When the day of the stories' lists last fetched ends, and whether the record before them is of the day before.
    int64_t m_listsDayEnds = 0;
    bool m_listsStraddle = false;
    // When the player record was last asked for, and the turn that a fetch was last found to straddle.
    int64_t m_recordAskedAt = 0;
    int64_t m_turnStraddled = 0;
};
