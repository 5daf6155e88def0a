#pragma once

// The application controller: start-up, scene switching, the network pump, and a sender and a handler for every
// command. Senders return 0 and never wait; a handler applies the reply to the model, announces it with
// Model::notifyUpdate and returns its result. Screens send through GameControl, which also shows the wait.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "control/protocol/CommandCode.h"
#include "io/RZDataBuffOpt.h"

namespace rzio {
class RZDataReader;
class RZDataWriter;
}  // namespace rzio

class EquFrag;
class Equipment;
class Fragment;
class Friend;
class FriendAwardStatus;
class FriendInfo;
class FriendListInfo;
class Hero;
class JsonValue;
class Mall;
class MissionStatus;
class ModelListener;
class NoticeInfo;
class Props;
class RZHttpParam;
class RZSceneControl;
class StrengthMail;
class SystemMail;

class MainControl {
public:
    using Reader = rzio::RZDataReader;
    using IdList = std::vector<uint32_t>;

    enum HttpType : uint32_t {
        kHttpLogin = 0,
        kHttpRegister = 1,
        kHttpLogout = 2,
        kHttpBind = 3,
        kHttpResIgnored = 100,
        kHttpResFile = 101,
    };
    enum LoginMode : int {
        kLoginByAccount = 0,
        kLoginAsStored = 1,    // With the stored account or, for a tourist, the device identifier.
        kLoginByPlatform = 2,  // The account is the platform's session id.
    };

    MainControl() = delete;

    // Start-up and scenes: MainControlScenes.cpp
    static void init();
    static void start();
    // Ends the current scene control and frees what init() made.
    static void stop();
    static void switchToLoginScene();
    static void switchToResScene();
    static void switchToGameScene();

    // The battle scene: battle/MainControlBattle.cpp
    static void loadBattleScene();
    static void removeBattleScene();

    // The pump: protocol/MainControlPump.cpp
    static void checkNetwork();
    static void update(float dt);
    // The longest time away, in seconds, across which a request was awaited since the last was forgotten; 0 for none.
    // An answer awaited across one is of an unknown moment of it, whatever it answers, and what it says that time
    // moves (stamina, a countdown, the minutes to the day's turn) may be from before it, with no word in it to tell:
    // only the state fetched again is the server's after it.
    static double getTimeAwayAwaited() { return sm_timeAwayAwaited; }
    // Once the state is fetched again, or a time away within such a fetch was only a stall of its own.
    static void forgetTimeAway();
    static void addModelListener(ModelListener* listener);
    static void removeModelListener(ModelListener* listener);
    // Pushes are dropped until the player's state has been loaded.
    static void setEnableNotify(bool enable);
    static bool allCmdComplete();
    // Whether a request on the game connection still lacks its reply, counting replies received and not yet handled; a
    // push does not stand for one. False while the connection is broken, as no reply will come.
    static bool isReplyOwed();
    static void clearSendBuffer();
    static void clearRecBuffer();
    static void writeCmd(rzio::RZDataWriter* writer, uint32_t code, rzio::RZDataEndian endian);
    // Queues a received frame, positioned at its code.
    static void insertReader(std::unique_ptr<Reader> frame);
    static bool ignoreCmd(uint32_t code);
    // Dispatches the next frame that is due; false when there is none.
    static bool flushReader();
    // Handles a frame positioned after its code: protocol/MainControlDispatch.cpp
    static int handleRespone(uint32_t code, std::unique_ptr<Reader> frame);

    // Zone entry: protocol/MainControlZone.cpp
    static int connectPartServer(int index);
    // Drops any connection, and opens one to the selected zone.
    static int reConnectPartServer();
    static int disconnectPartServer();
    static int enterPartServer();
    static int reEnterPartServer();
    static int exitPartServer();

    // The login server: login/http/. Each reply is announced with its kNotify...Result.
    static int loginAccount(const std::string& account, const std::string& password, int mode);
    static int registerAccount(const std::string& account, const std::string& password);
    static int logoutAccount();
    static int bindAccount(const std::string& account, const std::string& password);
    static int loginCallback(int status, RZHttpParam* param, std::vector<char>* body);

    // The resource server: login/resource/MainControlResServer.cpp
    static int connectResServer();
    static int disconnectResServer();
    static int getResList(uint32_t version);
    static int getFileList(uint32_t imageVersion);
    static int getResItem(const IdList& ids);
    // The data is an IdList: the server's configuration version, then the ids of its records.
    static int handleGetResList(Reader* reader);
    // The data is a FileList.
    static int handleGetFileList(Reader* reader);

    // The package host: login/resource/MainControlDownload.cpp
    static int resRequestData(HttpType type, uint32_t index, const std::string& name);
    static int resCallback(int status, RZHttpParam* param, std::vector<char>* body);

    // A batch of configuration records: login/resource/MainControlResStream.cpp. Stops at the first item that is cut
    // short, unknown or not stored, and the result is then 1. The data is the IdList of the records stored.
    static int handleGetResItem(Reader* reader);

    // The player: protocol/MainControlPlayer.cpp
    static int postSelectHero(int index);
    static int postPickName(const std::string& name);
    static int postSignName(const std::string& text);
    static int getPlayerInfo();
    static int postGuideStep(uint32_t step);
    static int postChangeName(const std::string& name);
    static int getPickNameExp();
    static int getPlayerIdList();

    // Heroes and their fragments: protocol/MainControlHero.cpp
    static int getPageHeroInfo(uint32_t first, uint32_t count);
    static int getFragmentInfo();
    static int postHeroUpgrade(uint32_t heroId, const IdList& materials);
    static int postHeroEvolve(uint32_t heroId, const IdList& materials);
    static int postHeroDecomp(uint32_t heroId);
    static int postHeroRefin(const IdList& heroes);
    static int postFragmentRefin(const std::vector<Fragment>& fragments);
    static int postHeroSynth(const Fragment& main, const Fragment& universal);
    static int sellHero(const IdList& heroes);
    static int postHeroProtect(uint32_t heroId, bool protect);
    static int postSancUpgrade(uint32_t heroId, uint32_t levels);
    static int postSancEvolve(uint32_t heroId);
    static int postSkillUpgrade(uint32_t heroId, uint32_t slot);

    // The squad: protocol/MainControlSquad.cpp
    static int postCaptain(uint32_t heroId);
    static int getCaptain();
    static int postMasterList(const IdList& heroes);
    static int postSlaveList(const IdList& heroes);

    // Equipment: protocol/MainControlEquipment.cpp
    static int getPageEquInfo(uint32_t first, uint32_t count);
    static int postEquStrong(uint32_t equId, const IdList& materials);
    static int postEquBaptize(uint32_t equId);
    static int postEquUpdate(uint32_t heroId, const IdList& pieces);
    static int postEquUnload(uint32_t heroId, uint32_t slot, uint32_t equId);
    static int getEquFragInfo();
    static int postEquSynth(uint32_t resId, uint32_t quality);

    // Bags and the shop: protocol/MainControlBag.cpp
    static int getPropsInfo(uint32_t first, uint32_t count);
    static int openProps(uint32_t propsId);
    static int sellEquipment(const std::set<uint32_t>& equIds);
    static int extendBag(uint32_t bagType);
    static int getMallInfo();
    static int buyProps(uint32_t mallId, uint32_t goodsType, uint32_t count);
    static int propsSynth(uint32_t propsId);
    static int getRechargeInfor();

    // The altar: protocol/MainControlSummon.cpp
    static int getRemainTime();
    static int altarSummon(uint32_t kind, uint32_t count, uint32_t paid);

    // Missions: protocol/MainControlMission.cpp
    static int getDailyMission();
    static int getNormalMission();
    static int getActiviMission();
    static int postMissionObtain(uint32_t missionType, uint32_t missionId);

    // Mail and notices: protocol/MainControlMail.cpp
    static int getStrengthMail();
    static int getSystemMail();
    static int usedStrengthMail(uint32_t mailId);
    static int usedSystemMail(uint32_t mailId);
    static int readSystemMail(uint32_t mailId);
    static int deleteSystemMail(uint32_t mailId);

    // Friends: protocol/MainControlFriend.cpp
    static int getFriendList();
    static int getFriendInfo(uint32_t userId);
    static int postDeleteFriend(uint32_t userId);
    static int getOnlineFriendId();
    static int getOnlineFriend(const IdList& userIds);
    static int getOnlineStranger(uint32_t count);
    static int postApplyFriend(uint32_t userId);
    static int postAcceptFriend(uint32_t userId);
    static int postRejectFriend(uint32_t userId);
    static int postSendStrength(const IdList& userIds);
    static int getStrangerList(const IdList& userIds);
    static int postSearchFriend(uint32_t userId);

    // Sign-in, presents, the wheel, invitations and gift codes: protocol/MainControlWelfare.cpp
    static int getSignInfor();
    static int postSignIn(uint32_t reSign);
    static int postReceiveReward(uint32_t tier);
    static int getBeginPresent();
    static int postReceivePresent(uint32_t presentResId);
    static int getLuckRotary();
    static int receiveRotaryItem();
    static int getFriendAward();
    static int postInviteCode(const std::string& code);
    static int postFriendAwardObtain(uint32_t awardResId);
    static int postExchangeCode(const std::string& code);

    // The campaign: protocol/MainControlStory.cpp
    static int postLineup(uint32_t lineupId, const IdList& team, const IdList& bench);
    static int postBattleBegin(uint32_t storyType, uint32_t storyId, uint32_t sectionId, uint32_t friendId);
    static int postBattleEnd(uint32_t battleId, uint32_t win, uint32_t stars, const IdList& dropIds,
                             const IdList& dropCounts);
    static int getNormalStoryStatus();
    static int getExpertStoryStatus();
    static int getActivityStoryStatus();
    static int postSweepEnd(uint32_t storyType, uint32_t storyId, uint32_t sectionId, uint32_t count,
                            const IdList& dropIds, const IdList& dropCounts);
    static int getLineupInfo();
    static int postLineupUpgrade(uint32_t lineupId);
    static int postLineupLearn(uint32_t lineupId);

    // Developer commands: protocol/MainControlDeveloper.cpp
    static int testAddHeroInfo(uint32_t resId);
    static int testDeleteHeroInfo(uint32_t heroId);
    static int testAddEquInfo(uint32_t resId);
    static int testDeleteEquInfo(uint32_t equId);
    static int testPostPlayerInfo();

    // Item records, as autoreleased objects: protocol/MainControlItemRecords.cpp. A hero or a piece that the
    // configuration cannot account for is read whole and gives null.
    static Hero* processHeroInfo(Reader* reader);
    static Fragment* processFragmentInfo(Reader* reader);
    static Equipment* processEquInfo(Reader* reader);
    static EquFrag* processEquFragInfo(Reader* reader);
    static Props* processPropsInfo(Reader* reader);
    static Mall* processMallInfo(Reader* reader);

private:
    static void destroyScene();
    static void destroyLoginInfo();
    static void showScene(RZSceneControl* control);

    // The kind is that of the account that the login asked for.
    static int loginResponse(int status, const char* body, int accountKind);
    static int registerResponse(int status, const char* body);
    static int logoutResponse(int status, const char* body);
    static int bindResponse(int status, const char* body);
    // Each returns 0 when it accepts its member of the login reply.
    static int parseLoginInfo(const JsonValue& reply, int accountKind);
    static int parseSwVersionInfo(const JsonValue& info);
    static int parseResVersionInfo(const JsonValue& info);
    static int parsePartInfo(const JsonValue& parts, const std::string& callbackPath);
    static int parseNoticeInfo(const JsonValue& notices);
    static int parseOriginalHeroInfo(const JsonValue& heroes);

    static int processPlayerInfo(Reader* reader);
    static int processPlayerStatus(Reader* reader);
    static int processDropInfo(Reader* reader);
    // The reply to a won battle or a sweep.
    static int handleOutcome(CommandCode code, Reader* reader);
    static MissionStatus* processMissionStatus(Reader* reader);
    static StrengthMail* processStrengthMailInfo(Reader* reader);
    static SystemMail* processSystemMailInfo(Reader* reader);
    static FriendListInfo* processFriendListInfo(Reader* reader);
    static FriendInfo* processFriendInfo(Reader* reader);
    static Friend* processFriend(Reader* reader);
    static FriendAwardStatus* processFriendAwardStatus(Reader* reader);
    static NoticeInfo* processNoticeInfo(Reader* reader);

    // Configuration records: login/resource/MainControlResRecords.cpp. Each reads one body, stores the record and
    // returns its id, or 0 on failure.
    static uint32_t processResItem(uint32_t type, Reader* reader);
    static uint32_t processPlayerResCfg(Reader* reader);
    static uint32_t processHeroRes(Reader* reader);
    static uint32_t processHeroResCfg(Reader* reader);
    static uint32_t processHeroEvolveCfg(Reader* reader);
    static uint32_t processEquRes(Reader* reader);
    static uint32_t processEquResCfg(Reader* reader);
    static uint32_t processSkillRes(Reader* reader);
    static uint32_t processSkillResCfg(Reader* reader);
    static uint32_t processSancRes(Reader* reader);
    static uint32_t processSancResCfg(Reader* reader);
    static uint32_t processHeroRelation(Reader* reader);
    static uint32_t processOfficalCfg(Reader* reader);
    static uint32_t processSectionRes(Reader* reader);
    static uint32_t processStoryRes(Reader* reader);
    static uint32_t processStoryResCfg(Reader* reader);
    static uint32_t processSkillEffectRes(Reader* reader);
    static uint32_t processLineupRes(Reader* reader);
    static uint32_t processLineupResCfg(Reader* reader);
    static uint32_t processTroopRes(Reader* reader);
    static uint32_t processMonsterRes(Reader* reader);
    static uint32_t processConsumeRes(Reader* reader);
    static uint32_t processDropHeroRes(Reader* reader);
    static uint32_t processDropFragRes(Reader* reader);
    static uint32_t processDropEquRes(Reader* reader);
    static uint32_t processDropConsumeRes(Reader* reader);
    static uint32_t processResIdCfg(Reader* reader);
    static uint32_t processSceneRes(Reader* reader);
    static uint32_t processAnimationRes(Reader* reader);
    static uint32_t processSubAnimationRes(Reader* reader);
    static uint32_t processKeepEffectRes(Reader* reader);
    static uint32_t processGifBagRes(Reader* reader);
    static uint32_t processDropListRes(Reader* reader);
    static uint32_t processMallRes(Reader* reader);
    static uint32_t processPresentRes(Reader* reader);
    static uint32_t processPlayerLevelRes(Reader* reader);
    static uint32_t processRechargeRes(Reader* reader);
    static uint32_t processSoundRes(Reader* reader);
    static uint32_t processMissionRes(Reader* reader);
    static uint32_t processDropEquFragRes(Reader* reader);
    static uint32_t processMissionResCfg(Reader* reader);
    static uint32_t processAttachmentRes(Reader* reader);
    static uint32_t processSignRes(Reader* reader);
    static uint32_t processOpenPresentRes(Reader* reader);
    static uint32_t processRotaryTableRes(Reader* reader);
    static uint32_t processFriendAwardRes(Reader* reader);
    static uint32_t processVIPRes(Reader* reader);
    static uint32_t processUnlockRes(Reader* reader);
    static uint32_t processNoticeResCfg(Reader* reader);

    static int handleEnterPartServer(Reader* reader);
    static int handleExitPartServer(Reader* reader);
    static int handleReEnterPartServer(Reader* reader);

    static int handlePostSelectHero(Reader* reader);
    static int handlePostPickName(Reader* reader);
    static int handlePostSignName(Reader* reader);
    static int handleGetPlayerInfo(Reader* reader);
    static int handlePostGuideStep(Reader* reader);
    static int handlePostChangeName(Reader* reader);
    static int handleGetPickNameExp(Reader* reader);
    static int handleGetPlayerIdList(Reader* reader);

    static int handleGetPageHeroInfo(Reader* reader);
    static int handleGetFragmentInfo(Reader* reader);
    static int handlePostHeroUpgrade(Reader* reader);
    static int handlePostHeroEvolve(Reader* reader);
    static int handlePostHeroDecomp(Reader* reader);
    static int handlePostHeroRefin(Reader* reader);
    static int handlePostFragmentRefin(Reader* reader);
    static int handlePostHeroSynth(Reader* reader);
    static int handleSellHero(Reader* reader);
    static int handlePostHeroProtect(Reader* reader);
    static int handlePostSancUpgrade(Reader* reader);
    static int handlePostSancEvolve(Reader* reader);
    static int handlePostSkillUpgrade(Reader* reader);

    static int handlePostCaptain(Reader* reader);
    static int handleGetCaptain(Reader* reader);
    static int handlePostMasterList(Reader* reader);
    static int handlePostSlaveList(Reader* reader);

    static int handleGetPageEquInfo(Reader* reader);
    static int handlePostEquStrong(Reader* reader);
    static int handlePostEquBaptize(Reader* reader);
    static int handlePostEquUpdata(Reader* reader);
    static int handlePostEquUnload(Reader* reader);
    static int handleGetEquFragInfo(Reader* reader);
    static int handlePostEquSynth(Reader* reader);

    static int handleGetPropsInfo(Reader* reader);
    static int handleOpenProps(Reader* reader);
    static int handleSellEquip(Reader* reader);
    static int handleExtendBag(Reader* reader);
    static int handleGetMallInfo(Reader* reader);
    static int handleBuyProps(Reader* reader);
    static int handlePropsSynth(Reader* reader);
    static int handleGetRechargeInfor(Reader* reader);

    static int handleRemainTime(Reader* reader);
    static int handleAltarSummon(Reader* reader);

    static int handleGetDailyMission(Reader* reader);
    static int handleGetNormalMission(Reader* reader);
    static int handleGetActiviMission(Reader* reader);
    static int handlePostMissionObtain(Reader* reader);
    static int handleNotifyMissionUpdate(Reader* reader);

    static int handleGetStrengthMail(Reader* reader);
    static int handleGetSystemMail(Reader* reader);
    static int handleUsedStrengthMail(Reader* reader);
    static int handleUsedSystemMail(Reader* reader);
    static int handleReadSystemMail(Reader* reader);
    static int handleDeleteSystemMail(Reader* reader);
    static int handleNotifySystemMail(Reader* reader);
    static int handleNotifyStrengthMail(Reader* reader);
    static int handleNotifyPlayerNotice(Reader* reader);

    static int handleGetFriendList(Reader* reader);
    static int handleGetFriendInfo(Reader* reader);
    static int handlePostDeleteFriend(Reader* reader);
    static int handleGetOnlineFriendId(Reader* reader);
    static int handleGetOnlineFriend(Reader* reader);
    static int handleGetOnlineStranger(Reader* reader);
    static int handleRecOnlineFriend(Reader* reader);
    static int handlePostApplyFriend(Reader* reader);
    static int handlePostAcceptFriend(Reader* reader);
    static int handlePostRejectFriend(Reader* reader);
    static int handleNotifyDeleteFriend(Reader* reader);
    static int handleNotifyNewFriendApply(Reader* reader);
    static int handlePostSendStrength(Reader* reader);
    static int handleGetStrangerList(Reader* reader);
    static int handleNotifyAcceptFriend(Reader* reader);
    static int handlePostSearchFriend(Reader* reader);
    static int handleNotifyFriendOnline(Reader* reader);

    static int handleGetSignInfor(Reader* reader);
    static int handlePostSignIn(Reader* reader);
    static int handlePostReceiveReward(Reader* reader);
    static int handleGetBeginPresent(Reader* reader);
    static int handlePostReceivePresent(Reader* reader);
    static int handleGetLuckRotary(Reader* reader);
    static int handleReceiveRotaryItem(Reader* reader);
    static int handleGetFriendAward(Reader* reader);
    static int handleNotifyFriendAward(Reader* reader);
    static int handlePostInviteCode(Reader* reader);
    static int handlePostFriendAwardObtain(Reader* reader);
    static int handlePostExchangeCode(Reader* reader);

    static int handlePostLineup(Reader* reader);
    static int handlePostBattleBegin(Reader* reader);
    static int handlePostBattleEnd(Reader* reader);
    static int handleGetNormalStoryStatus(Reader* reader);
    static int handleGetExpertStoryStatus(Reader* reader);
    static int handleGetActivityStoryStatus(Reader* reader);
    static int handlePostSweepBegin(Reader* reader);
    static int handlePostSweepEnd(Reader* reader);
    static int handleGetLineupInfo(Reader* reader);
    static int handlePostLineupUpgrade(Reader* reader);
    static int handlePostLineupLearn(Reader* reader);

    static int testHandleAddHeroInfo(Reader* reader);
    static int testHandleDeleteHeroInfo(Reader* reader);
    static int testHandleAddEquInfo(Reader* reader);
    static int testHandleDeleteEquInfo(Reader* reader);
    static int handleTestPostPlayerInfo(Reader* reader);

    // The run and stamina, followed to the time since boot: protocol/MainControlPump.cpp
    static void followRun();
    struct QueuedFrame {
        // Counts the frames received: what the server sent first, it told of first.
        uint64_t arrival;
        std::unique_ptr<Reader> frame;
    };
    using FrameQueues = std::map<uint32_t, std::deque<QueuedFrame>>;
    // The queue of a wanted code whose oldest frame came first of all, if it came before `before`; else the end.
    static FrameQueues::iterator earliestQueued(bool (*isWanted)(uint32_t code), uint64_t before);
    // Takes the oldest frame of a code's queue off it, and hands it to its handler.
    static void handleOldest(FrameQueues::iterator queue);
    // Handles at once the frames of the wanted codes that arrived ahead of the one being handled, in the order they
    // came.
    static void handleQueued(bool (*isWanted)(uint32_t code));

    static RZSceneControl* sm_curSceneControl;
    // The codes of the requests that await their replies, oldest first.
    static std::deque<uint32_t> sm_sendList;
    static FrameQueues sm_recList;
    static uint64_t sm_arrivals;
    // The arrival of the frame being handled; past every arrival outside the pump.
    static uint64_t sm_handling;
    static const std::set<uint32_t> sm_notifyCmd;
    static bool sm_enableNotify;
    static double sm_timeAwayAwaited;
};
