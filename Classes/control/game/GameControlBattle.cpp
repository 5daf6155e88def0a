// The way into a battle and back out of it.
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
#include "model/friend/FriendManage.h"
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
        // However its result is left, its assist has assisted: the lists offer him no more.
        FriendManage::getManage()->endLending();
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
    const OwedBattleEnd owed{.battleId = battle.getBattleId(),
                             .stars = battle.getPassStar(),
                             .dropIds = std::move(drops.ids),
                             .dropAmounts = std::move(drops.amounts),
                             .storyId = battle.getStoryId(),
                             .sectionId = battle.getSectionId(),
                             .before = readSectionRecord(battle.getStoryId(), battle.getSectionId())};
    // Before it goes, so that a game closed or killed before its answer still sends it after the next entry.
    device().oweBattleEnd(currentLogin(), owed);
    return sendBattleEnd(owed);
}

// A server that has the end already refuses it, and the state fetched after it holds the outcome either way.
void GameControl::sendOwedBattleEnd() {
    OwedBattleEnd* owed = device().findOwedBattleEnd(currentLogin());
    if (!owed) return;
    owed->resent = true;
    sendBattleEnd(*owed);
}

bool GameControl::settleBattleEnd(uint32_t result) {
    std::optional<OwedBattleEnd> settled = device().settleBattleEnd(currentLogin());
    if (!settled || !settled->resent) return false;
    if (result != kErrNone) m_refusedResend = std::move(settled);
    return true;
}

// Refused as an end that the server has had already, or as the first one was: only the section's record tells which.
void GameControl::tellIfResentEndUnheld() {
    const std::optional<OwedBattleEnd> end = std::exchange(m_refusedResend, std::nullopt);
    if (end && judgeWin(end->storyId, end->sectionId, end->stars, end->before) == HeldWin::kNotHeld) {
        processErrorNotify(kCmdBattleEnd, kErrBadBattleResult, nullptr);
    }
}

OwedBattleEnd::SectionRecord GameControl::readSectionRecord(uint32_t storyId, uint32_t sectionId) const {
    const StoryType type = getStoryType(storyId);
    switch (type) {
        case kStoryNormal: return {.stars = progress().getNormalSectionStar(sectionId)};
        case kStoryExpert: return {progress().getExpertSectionStar(sectionId), campaign::getTriesLeft(type, sectionId)};
        case kStoryActivity: return {.triesLeft = campaign::getTriesLeft(type, sectionId)};
        default: return {};
    }
}

// A win carried out raises the section's stars to its own, and takes one of the day's tries; nothing else that is in
// flight during a battle does either. Coins, experience and the like tell nothing: the server gives them for other
// things too. A normal section won before with as many stars tells nothing, nor do tries that the day's turn may have
// given back: it gives all of them.
GameControl::HeldWin GameControl::judgeWin(uint32_t storyId, uint32_t sectionId, uint32_t stars,
                                           const OwedBattleEnd::SectionRecord& before) const {
    const StoryType type = getStoryType(storyId);
    const ActivitySectionStatus* activity = progress().getActivitySectionStatus(sectionId);
    // A section gone from the fetched lists, such as an activity's closed since, keeps no record to tell by.
    const bool isListed = type == kStoryExpert ? progress().getExpertSectionStatus(sectionId) != nullptr
                                               : type != kStoryActivity || activity;
    if (!isListed) return HeldWin::kUntold;
    const OwedBattleEnd::SectionRecord now = readSectionRecord(storyId, sectionId);
    if (now.stars > before.stars || now.triesLeft < before.triesLeft) return HeldWin::kHeld;

    uint32_t allTries = 0;
    if (type == kStoryExpert) allTries = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    if (type == kStoryActivity && activity) allTries = activity->getMaxRemainTimes();
    const bool starsUnraised = (type == kStoryNormal || type == kStoryExpert) && now.stars < stars;
    const bool triesUntaken = now.triesLeft < allTries;
    return starsUnraised || triesUntaken ? HeldWin::kNotHeld : HeldWin::kUntold;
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
