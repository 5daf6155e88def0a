// The way into a battle and back out of it, and what the state fetched after an end tells of it.
#include "control/GameControl.h"

#include <optional>
#include <utility>

#include "config/ResPool.h"
#include "config/device/DeviceInfo.h"
#include "config/media/SoundRes.h"
#include "config/story/MonsterRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "control/MainControl.h"
#include "control/game/DropReport.h"
#include "control/game/Shortcuts.h"
#include "framework/scene/RZSceneLayer.h"
#include "login/record/PartInfo.h"
#include "model/Model.h"
#include "model/pool/HeroPool.h"
#include "model/settings/SoundManage.h"
#include "model/story/ActivitySectionStatus.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "ui/story/Campaign.h"

using namespace shortcuts;

namespace {

constexpr size_t kGuideTeamSize = 3;
constexpr size_t kGuideTroopSize = 5;

// The heroes lent to the player for the tutorial battle; empty unless the whole troop can be built.
stage::RefVector<Hero> createGuideHeroes(const TroopRes* troop) {
    if (!troop || troop->getMonsterList().size() != kGuideTroopSize) return {};
    stage::RefVector<Hero> heroes;
    for (const uint32_t monsterId : troop->getMonsterList()) {
        const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(monsterId);
        const stage::RefPtr<Hero> hero = monster ? monster->createMonster() : nullptr;
        if (!hero) return {};
        hero->setItemId(player().getHeroIdCfg()->allocHeroId(HeroIdCfg::kHeroIdGuide));
        heroes.push_back(hero.get());
    }
    return heroes;
}

DeviceInfo& device() {
    return *DeviceInfo::getDeviceInfo();
}

// Who plays, and where: an end is sent to no other player. The account is the one that the login server let in last,
// of the kind that the login asked for; the tourist flag is not asked, since a platform login leaves it as an earlier
// login set it.
OwedBattleEnd::Winner currentLogin() {
    const PartInfo* zone = PartInfo::getSelectPart();
    return {.loginServer = device().getLoginServerAddress(),
            .zone = zone ? zone->getPartID() : 0,
            .accountKind = device().getAccountKind(),
            .account = device().getAccount()};
}

// An owed end keeps what its section's record held as the end went: the stars, today's tries and the server's day.
void keepRecord(OwedBattleEnd& end, const SectionRecord& record) {
    end.starsBefore = record.stars;
    end.triesBefore = record.triesLeft;
    end.dayBefore = record.serverDay;
}

SectionRecord keptRecord(const OwedBattleEnd& end) {
    return {.stars = end.starsBefore, .triesLeft = end.triesBefore, .serverDay = end.dayBefore};
}

}  // namespace

void GameControl::switchToBattleScene() {
    removeAllLayers();
    // The battle replaces this second entry, so that popping it comes back here.
    stage::Director::getInstance()->pushScene(getScene());
    MainControl::loadBattleScene();
}

void GameControl::resumeControl() {
    getSceneLayer()->stop();
    getSceneLayer()->start();
    listenModelUpdate();

    BattleStatus& battle = *progress().getBattleStatus();
    battle.battleEnd();
    SoundManage::getManage()->playBackGround(SoundRes::kMusicHall);
    if (battle.getBattleType() == BattleStatus::kBattleStory) {
        loadBattleEnd();
        sendOfItsOwn([this] { postBattleEnd(); });
    } else if (battle.getBattleType() == BattleStatus::kBattleGuide) {
        finishCurStep();
        switchToHallLayer();
    }
}

int GameControl::postBattleEnd() {
    const BattleStatus& battle = *progress().getBattleStatus();
    if (!battle.getIsWin()) return 0;

    DropReport drops;
    drops.add(battle);
    OwedBattleEnd owed{.battleId = battle.getBattleId(),
                       .stars = battle.getPassStar(),
                       .dropIds = std::move(drops.ids),
                       .dropAmounts = std::move(drops.amounts),
                       .storyId = battle.getStoryId(),
                       .sectionId = battle.getSectionId()};
    keepRecord(owed, readSectionRecord(battle.getStoryId(), battle.getSectionId()));
    // Before it goes, so that a game closed or killed before its answer still sends it after the next entry.
    device().oweBattleEnd(currentLogin(), owed);
    return sendBattleEnd(owed);
}

// A server that has the end already refuses it, and the state fetched after it holds the outcome either way. One
// refused so waits for that state alone.
void GameControl::sendOwedBattleEnd() {
    OwedBattleEnd* owed = device().findOwedBattleEnd(currentLogin());
    if (!owed || owed->refused) return;
    owed->resent = true;
    sendBattleEnd(*owed);
}

bool GameControl::settleBattleEnd(uint32_t result) {
    const OwedBattleEnd* owed = device().findOwedBattleEnd(currentLogin());
    const bool wasResent = owed && owed->resent;
    if (wasResent && result != kErrNone) {
        // Stored, so that a run that ends before the state comes still tells the next one.
        OwedBattleEnd refused = *owed;
        refused.refused = true;
        device().oweBattleEnd(currentLogin(), refused);
    } else {
        device().settleBattleEnd(currentLogin());
    }
    return wasResent;
}

// Refused as an end that the server has had already, or as the first one was: only the section's record tells which.
void GameControl::judgeRefusedEnd() {
    const OwedBattleEnd* owed = device().findOwedBattleEnd(currentLogin());
    m_judgedEnd.reset();
    if (!owed || !owed->refused) return;
    const SectionEnd end{.storyId = owed->storyId, .sectionId = owed->sectionId, .stars = owed->stars};
    m_judgedEnd = JudgedEnd{.battleId = owed->battleId, .held = judgeEnd(end, keptRecord(*owed))};
}

void GameControl::tellIfResentEndUnheld() {
    const std::optional<JudgedEnd> judged = std::exchange(m_judgedEnd, std::nullopt);
    if (!judged) return;
    if (judged->held == HeldEnd::kNotHeld) processErrorNotify(kCmdBattleEnd, kErrBadBattleResult, nullptr);
    device().settleBattleEnd(currentLogin());
}

SectionRecord GameControl::readSectionRecord(uint32_t storyId, uint32_t sectionId) const {
    const StoryType type = getStoryType(storyId);
    const GMPlayer& now = player();
    SectionRecord record{
        .freeSweepsLeft = now.getRemainSweep(),
        .freeSweepsUsed = now.getMaxRemainSweep() - std::min(now.getMaxRemainSweep(), now.getRemainSweep()),
        .serverDay = m_serverDay};
    if (type == kStoryNormal) record.stars = progress().getNormalSectionStar(sectionId);
    if (type == kStoryExpert) record.stars = progress().getExpertSectionStar(sectionId);
    record.triesLeft = campaign::getTriesLeft(type, sectionId);
    return record;
}

// A win carried out raises the section's stars to its own, a sweep uses the day's free sweeps where it was offered
// some, and either takes the day's tries that it costs; nothing else in flight beside them does any of it. Coins,
// experience and the like tell nothing: the server gives them for other things too. Stars never fall, nor do tries and
// free sweeps come back within a day; the day's turn gives all of them back, so what the new day's counts lack then is
// this end's, and a record that the turn alone could explain tells nothing. Nor does a normal section won before with
// as many stars, or the paid runs of its sweep.
GameControl::HeldEnd GameControl::judgeEnd(const SectionEnd& end, const SectionRecord& before) const {
    const StoryType type = getStoryType(end.storyId);
    const ActivitySectionStatus* activity = progress().getActivitySectionStatus(end.sectionId);
    // A section gone from the fetched lists, such as an activity's closed since, keeps no record to tell by.
    const bool isListed = type == kStoryExpert ? progress().getExpertSectionStatus(end.sectionId) != nullptr
                                               : type != kStoryActivity || activity;
    if (!isListed) return HeldEnd::kUntold;
    const SectionRecord now = readSectionRecord(end.storyId, end.sectionId);
    uint32_t allTries = 0;
    if (type == kStoryExpert) allTries = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    if (type == kStoryActivity) allTries = activity->getMaxRemainTimes();
    const bool offeredFree = end.isSweep && before.freeSweepsLeft > 0;
    const DayTurn turn = compareDays(before.serverDay, now.serverDay);

    // The turn only lowers the free sweeps used, so a rise is this sweep's on any day, even one unknown.
    const bool taken = now.stars > before.stars || now.triesLeft < before.triesLeft ||
                       (offeredFree && now.freeSweepsUsed > before.freeSweepsUsed);
    const bool takenSinceTurn =
        turn == DayTurn::kTurned && (now.triesLeft < allTries || (end.isSweep && now.freeSweepsUsed > 0));
    if (taken || takenSinceTurn) return HeldEnd::kHeld;

    const bool starsShort = !end.isSweep && (type == kStoryNormal || type == kStoryExpert) && now.stars < end.stars;
    const bool untakenToday = turn == DayTurn::kNone && (allTries > 0 || offeredFree);
    return starsShort || untakenToday ? HeldEnd::kNotHeld : HeldEnd::kUntold;
}

int GameControl::sendBattleEnd(const OwedBattleEnd& end) {
    waitEvent(kCmdBattleEnd, false);
    return MainControl::postBattleEnd(end.battleId, 1, end.stars, end.dropIds, end.dropAmounts);
}

int GameControl::switchToGuide() {
    BattleStatus& battle = *progress().getBattleStatus();
    battle.battleInit();
    if (createGuideBattleStatus() != 0) return 1;
    battle.battleStart();
    switchToBattleScene();
    return 0;
}

int GameControl::createGuideBattleStatus() {
    const StoryResCfg& campaign = *ResPool::getStoryResCfg();
    const StoryRes* story = ResPool::getStoryResPool()->getRes(campaign.getGuideStoryId());
    const TroopRes* troop = ResPool::getTroopResPool()->getRes(campaign.getGuideHeroTroopId());
    const stage::RefVector<Hero> heroes = createGuideHeroes(troop);
    if (!story || story->getSectionList().empty() || heroes.empty()) {
        stage::log("[%s][%d], ERROR!", __func__, __LINE__);
        return 1;
    }

    IdList team;
    IdList bench;
    for (Hero* hero : heroes) {
        (team.size() < kGuideTeamSize ? team : bench).push_back(hero->getItemId());
        HeroPool::getHeroPool()->addHero(hero);
    }

    BattleStatus& battle = *progress().getBattleStatus();
    battle.setBattleType(BattleStatus::kBattleGuide);
    battle.setStoryId(campaign.getGuideStoryId());
    battle.setSectionId(campaign.getGuideAniSectionId());
    battle.setBattleId(0);
    battle.setFriendId(0);
    battle.setFightStatus(troop->getLineupResId(), team, bench);
    return 0;
}
