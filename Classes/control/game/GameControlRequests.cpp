// The requests that are sent as they are asked for.
#include "control/GameControl.h"

#include "control/MainControl.h"
#include "control/game/Shortcuts.h"
#include "control/protocol/NetDataPool.h"

using namespace shortcuts;

// Turns each call from the game into one server command, by giving request the command's code and
// the MainControl function that sends it, along with the arguments. The result returned is that of
// the sending, while the answer comes later and is recognised by its code. The code and the sender
// must therefore stay a matching pair: the state fetch, for one, strikes its lists off by code.
// Two methods keep something for the reply besides, the purchase count and the text being
// replaced, and reading a system mail registers its wait by itself.
int GameControl::getPlayerIdList() {
    return request(kCmdPlayerIdList, MainControl::getPlayerIdList);
}

// The state fetch calls this with first 1 and the player's whole hero count, so that a single
// request covers them all. The equipment is asked for before it, as heroes wear it.
int GameControl::getPageHeroInfo(uint32_t first, uint32_t count) {
    return request(kCmdPageHeroInfo, MainControl::getPageHeroInfo, first, count);
}

int GameControl::getPageEquInfo(uint32_t first, uint32_t count) {
    return request(kCmdPageEquInfo, MainControl::getPageEquInfo, first, count);
}

// Shares its command code with getAllPropsInfo, so the code of a reply does not tell which of the
// two asked.
int GameControl::getPagePropsInfo(uint32_t first, uint32_t count) {
    return request(kCmdGetPropsInfo, MainControl::getPropsInfo, first, count);
}

int GameControl::getAllPropsInfo() {
    constexpr uint32_t kFirstPage = 1;
    // The count comes from the player record, which must therefore have been fetched first: with
    // 40 in the record this asks for 40 from 1.
    return getPagePropsInfo(kFirstPage, player().getPropsCount());
}

int GameControl::getFragmentInfo() {
    return request(kCmdGetFragmentInfo, MainControl::getFragmentInfo);
}

int GameControl::getEquFragInfo() {
    return request(kCmdGetEquFragInfo, MainControl::getEquFragInfo);
}

int GameControl::getPageMallInfo() {
    return request(kCmdGetMallInfo, MainControl::getMallInfo);
}

// The one list of the state fetch that may be refused without the whole load counting as failed.
int GameControl::getRechargeInfor() {
    return request(kCmdGetRechargeInfor, MainControl::getRechargeInfor);
}

int GameControl::postSignName(const std::string& sign) {
    // The signature now in the player record is noted as the request is made, so that the old and
    // the new text are both at hand once the reply comes.
    return request(SentRequest{.code = kCmdSignName, .text = sign, .replaced = player().getSignName()},
                   MainControl::postSignName, sign);
}

// A name that is the player's already is refused as taken: the fetched name alone cannot tell that from a rename.
int GameControl::postChangeName(const std::string& name) {
    return request(SentRequest{.code = kCmdChangeName, .text = name, .replaced = player().getName()},
                   MainControl::postChangeName, name);
}

int GameControl::postEquSynth(uint32_t resId, EquQuality quality) {
    return request(kCmdEquSynth, MainControl::postEquSynth, resId, quality);
}

// A set, so no id can be named twice in one sale.
int GameControl::sellEquipment(const std::set<uint32_t>& equIds) {
    return request(kCmdSellEquip, MainControl::sellEquipment, equIds);
}

int GameControl::extendBag(uint32_t bag) {
    return request(kCmdExtendBag, MainControl::extendBag, bag);
}

int GameControl::openProps(uint32_t propsId) {
    return request(kCmdOpenProps, MainControl::openProps, propsId);
}

int GameControl::buyProps(uint32_t mallId, uint32_t goodsType, uint32_t count) {
    // Pushed before the request, so that it is waiting when the reply is handled.
    // processMissionEvent pops it for each kCmdBuyProps reply, failed ones included, so a purchase
    // must push exactly once. A purchase of 5 then moves a mission that tallies purchases on by 5.
    NetDataPool::pushUInt(kCmdBuyProps, count);  // for the missions that count purchases
    return request(kCmdBuyProps, MainControl::buyProps, mallId, goodsType, count);
}

int GameControl::propsSynth(uint32_t propsId) {
    return request(kCmdPropsSynth, MainControl::propsSynth, propsId);
}

int GameControl::postExchangeCode(const std::string& code) {
    return request(kCmdExchangeCode, MainControl::postExchangeCode, code);
}

// The state fetch asks for this only while the data is not yet loaded and the tutorial stands at
// the summon step.
int GameControl::getRemainTime() {
    return request(kCmdRemainTime, MainControl::getRemainTime);
}

// The count is not kept for the missions: readDeed takes theirs from the data that comes with
// kNotifySummonRare or kNotifySummonFriend.
int GameControl::altarSummon(uint32_t kind, uint32_t count, uint32_t paid) {
    return request(kCmdAltarSummon, MainControl::altarSummon, kind, count, paid);
}

int GameControl::heroUpgrade(uint32_t heroId, const IdList& materials) {
    return request(kCmdHeroUpgrade, MainControl::postHeroUpgrade, heroId, materials);
}

int GameControl::heroEvolve(uint32_t heroId, const IdList& materials) {
    return request(kCmdHeroEvolve, MainControl::postHeroEvolve, heroId, materials);
}

int GameControl::heroDecomp(uint32_t heroId) {
    return request(kCmdHeroDecomp, MainControl::postHeroDecomp, heroId);
}

int GameControl::heroRefin(const IdList& heroIds) {
    return request(kCmdHeroRefin, MainControl::postHeroRefin, heroIds);
}

int GameControl::fragmentRefin(const std::vector<Fragment>& fragments) {
    return request(kCmdFragmentRefin, MainControl::postFragmentRefin, fragments);
}

// Both arguments have the same type, so swapping them compiles; the main fragment goes first.
int GameControl::heroSynth(const Fragment& main, const Fragment& universal) {
    return request(kCmdHeroSynth, MainControl::postHeroSynth, main, universal);
}

int GameControl::sellHero(const IdList& heroIds) {
    return request(kCmdSellHero, MainControl::sellHero, heroIds);
}

// The hero's id comes before the skill, and the compiler cannot tell the two numbers apart.
int GameControl::skillUpgrade(uint32_t heroId, uint32_t skill) {
    return request(kCmdSkillUpgrade, MainControl::postSkillUpgrade, heroId, skill);
}

int GameControl::equBaptize(uint32_t equId) {
    return request(kCmdEquBaptize, MainControl::postEquBaptize, equId);
}

int GameControl::sancUpgrade(uint32_t heroId, uint32_t levels) {
    return request(kCmdSancUpgrade, MainControl::postSancUpgrade, heroId, levels);
}

int GameControl::sancEvolve(uint32_t heroId) {
    return request(kCmdSancEvolve, MainControl::postSancEvolve, heroId);
}

int GameControl::getNormalStoryStatus() {
    return request(kCmdGetNormalStoryStatus, MainControl::getNormalStoryStatus);
}

int GameControl::getExpertStoryStatus() {
    return request(kCmdGetExpertStoryStatus, MainControl::getExpertStoryStatus);
}

// The remaining minutes in these stories also tell when the game's day turns: noteDayTurn takes
// the smallest one above zero.
int GameControl::getActivityStoryStatus() {
    return request(kCmdGetActivityStoryStatus, MainControl::getActivityStoryStatus);
}

int GameControl::getLineupInfo() {
    return request(kCmdGetLineupInfo, MainControl::getLineupInfo);
}

int GameControl::postLineupUpgrade(uint32_t lineupId) {
    return request(kCmdLineupUpgrade, MainControl::postLineupUpgrade, lineupId);
}

int GameControl::postLineupLearn(uint32_t lineupId) {
    return request(kCmdLineupLearn, MainControl::postLineupLearn, lineupId);
}

int GameControl::getDailyMission() {
    return request(kCmdGetDailyMission, MainControl::getDailyMission);
}

int GameControl::getNormalMission() {
    return request(kCmdGetNormalMission, MainControl::getNormalMission);
}

int GameControl::getActiviMission() {
    return request(kCmdGetActiviMission, MainControl::getActiviMission);
}

int GameControl::getStrengthMail() {
    return request(kCmdGetStrengthMail, MainControl::getStrengthMail);
}

int GameControl::getSystemMail() {
    return request(kCmdGetSystemMail, MainControl::getSystemMail);
}

int GameControl::usedStrengthMail(uint32_t mailId) {
    return request(kCmdUsedStrengthMail, MainControl::usedStrengthMail, mailId);
}

int GameControl::usedSystemMail(uint32_t mailId) {
    return request(kCmdUsedSystemMail, MainControl::usedSystemMail, mailId);
}

// Calls waitEvent itself, with false, instead of going through request. The wait is registered
// before the send, so that it is in place whenever the reply comes.
int GameControl::readSystemMail(uint32_t mailId) {
    waitEvent(kCmdReadSystemMail, false);
    return MainControl::readSystemMail(mailId);
}

int GameControl::deleteSystemMail(uint32_t mailId) {
    return request(kCmdDeleteSystemMail, MainControl::deleteSystemMail, mailId);
}

int GameControl::getFriendList() {
    return request(kCmdGetFriendList, MainControl::getFriendList);
}

// postSearchFriend takes a user id as well but has a code of its own, so the replies to the two
// can be told apart.
int GameControl::getFriendInfo(uint32_t userId) {
    return request(kCmdGetFriendInfo, MainControl::getFriendInfo, userId);
}

int GameControl::postDeleteFriend(uint32_t userId) {
    return request(kCmdDeleteFriend, MainControl::postDeleteFriend, userId);
}

int GameControl::getOnlineFriendId() {
    return request(kCmdGetOnlineFriendId, MainControl::getOnlineFriendId);
}

// Needs the ids up front, whereas getOnlineStrangerInfo gives only a count. getOnlineFriendId is
// the request for the ids alone.
int GameControl::getOnlineFriendInfo(const IdList& userIds) {
    return request(kCmdGetOnlineFriend, MainControl::getOnlineFriend, userIds);
}

int GameControl::getOnlineStrangerInfo(uint32_t count) {
    return request(kCmdGetOnlineStranger, MainControl::getOnlineStranger, count);
}

int GameControl::postApplyFriend(uint32_t userId) {
    return request(kCmdApplyFriend, MainControl::postApplyFriend, userId);
}

int GameControl::postAcceptFriend(uint32_t userId) {
    return request(kCmdAcceptFriend, MainControl::postAcceptFriend, userId);
}

int GameControl::postRejectFriend(uint32_t userId) {
    return request(kCmdRejectFriend, MainControl::postRejectFriend, userId);
}

// Missions do not count the ids sent here but the number that the reply carries, which readDeed
// reads from its data.
int GameControl::postSendStrength(const IdList& userIds) {
    return request(kCmdSendStrength, MainControl::postSendStrength, userIds);
}

int GameControl::postSearchFriend(uint32_t userId) {
    return request(kCmdSearchFriend, MainControl::postSearchFriend, userId);
}

int GameControl::getFriendAward() {
    return request(kCmdGetFriendAward, MainControl::getFriendAward);
}

int GameControl::postInviteCode(const std::string& code) {
    return request(kCmdInviteCode, MainControl::postInviteCode, code);
}

int GameControl::postFriendAwardObtain(uint32_t awardId) {
    return request(kCmdFriendAwardObtain, MainControl::postFriendAwardObtain, awardId);
}

// Its place in the state fetch matters: it comes after the player record and the stories, because
// noteServerDay takes the day it names as theirs too.
int GameControl::getSignInfor() {
    return request(kCmdGetSignInfor, MainControl::getSignInfor);
}

int GameControl::postSignIn(uint32_t reSign) {
    return request(kCmdSignIn, MainControl::postSignIn, reSign);
}

int GameControl::postReceiveReward(uint32_t tier) {
    return request(kCmdReceiveReward, MainControl::postReceiveReward, tier);
}

int GameControl::getBeginPresent() {
    return request(kCmdGetBeginPresent, MainControl::getBeginPresent);
}

int GameControl::postReceivePresent(uint32_t presentResId) {
    return request(kCmdReceivePresent, MainControl::postReceivePresent, presentResId);
}

int GameControl::getLuckRotary() {
    return request(kCmdGetLuckRotary, MainControl::getLuckRotary);
}

int GameControl::receiveRotaryItem() {
    return request(kCmdReceiveRotaryItem, MainControl::receiveRotaryItem);
}
