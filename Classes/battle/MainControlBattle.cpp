// Sets a battle up from the player's battle record and the tables, and takes it down again.
#include "control/MainControl.h"

#include "battle/BattleControl.h"
#include "battle/view/BattleCard.h"
#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/shop/VIPRes.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "control/GameControl.h"
#include "framework/RZEngine.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/pool/HeroPool.h"
#include "model/progress/GuideManage.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/settings/UserInfo.h"
#include "model/story/StatusManage.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"

#include <algorithm>

using engine::RZEngine;
using namespace stage;

namespace {

constexpr uint32_t kMaxRound = 30;
constexpr uint32_t kTutorialSpeed = 2;
constexpr uint32_t kLockedMaxSpeed = 2;
constexpr uint32_t kFullMaxSpeed = 3;
constexpr int kMasteredSkipRound = 2;
constexpr int kPlainSkipRound = 10;

// Tells whether passing this section is what opens the first-equipment function. That needs the
// function to be still closed and the section to be among the conditions that count.
bool opensFirstEquipment(uint32_t sectionId) {
    const UnlockStatus* status =
        UnlockStatusManage::getUnlockStatusManage()->getUnlockStatus(UnlockFunctionRes::kFunctionFirstEquipment);
    if (!status || status->getIsOpen()) return false;
    const UnlockFunctionRes* res = ResPool::getUnlockResPool()->getRes(status->getResId());
    if (!res) return false;

    const UnlockFunctionRes::Condition passing{UnlockFunctionRes::kUnlockBySection, sectionId};
    // Only the first getTargetCount() conditions count. The number must not exceed the length of
    // the list, because span::first does not check it.
    return std::ranges::count(std::span(res->getDesVet()).first(res->getTargetCount()), passing) > 0;
}

// Twice the tutorial needs a certain drop, and has the player fight a stand-in that is sure to yield it.
const SectionRes* findFoughtSection(uint32_t sectionId) {
    // The id is a copy, so a swap decides which troops are fought but leaves the section in the
    // battle record as it was.
    const StoryResCfg& campaign = *ResPool::getStoryResCfg();
    if (GuideManage::getManage()->getCurStep() == GuideManage::kGuideFirstWin) {
        sectionId = campaign.getGuideDropSectionId();
    }
    // Asked after the first swap, so during the first-win step it is the guide's section that is
    // tested here. If both swaps apply, this one wins.
    if (opensFirstEquipment(sectionId)) sectionId = campaign.getGuideDropEquSectionId();
    return ResPool::getSectionResPool()->getRes(sectionId);
}

uint32_t getMaxSpeed() {
    const bool unlocked = UnlockStatusManage::getUnlockStatusManage()->isOpen(UnlockFunctionRes::kFunctionThirdSpeed);
    return unlocked ? kFullMaxSpeed : kLockedMaxSpeed;
}

// The saved speed counts only once the tutorial is done; until then it is 2. Afterwards it is held
// between 1 and the unlocked maximum: a saved 3 becomes 2 while the third speed is locked, and a
// saved 0 becomes 1.
uint32_t getStartSpeed() {
    if (GuideManage::getManage()->getCurStep() < GuideManage::kGuideDone) return kTutorialSpeed;
    return std::clamp(UserInfo::getInstance()->getBattleSpeed(), 1u, getMaxSpeed());
}

bool isSkippable(const BattleStatus& record) {
    return record.getBattleType() == BattleStatus::kBattleStory &&
           (record.getStoryType() == kStoryNormal || record.getStoryType() == kStoryExpert);
}

// Called only for records that pass isSkippable, so a story type other than normal must be expert,
// and the second branch below can read the expert stars.
int getSkipRound(const BattleStatus& record) {
    const StatusManage& progress = *StatusManage::getStatusManage();
    const uint32_t stars = record.getStoryType() == kStoryNormal ? progress.getNormalSectionStar(record.getSectionId())
                                                                 : progress.getExpertSectionStar(record.getSectionId());
    // Full stars go before the VIP level: a mastered section gives 2 even to a player whose level
    // would give another figure.
    if (stars == StoryResCfg::getMaxStar()) return kMasteredSkipRound;

    const uint32_t vipLevel = Model::getModel()->getPlayer()->getVipLv();
    if (vipLevel == 0) return kPlainSkipRound;
    for (const VIPRes* vip : ResPool::getVIPResPool()->getAll()) {
        if (vip->getLevel() == vipLevel) return static_cast<int>(vip->getSkipRound());
    }
    // Reached when a level above 0 has no row of its own in the table.
    return BattleField::kNeverSkip;
}

// Null for a hero that is missing or of an unknown kind.
RefPtr<BattleHero> createFighter(const Hero* hero) {
    const HeroRes* res = hero ? ResPool::getHeroPool()->getRes(hero->getResId()) : nullptr;
    if (!res) return nullptr;

    // The card is built from four sprites: shadow, background, hero picture and character mark.
    // The background and the hero picture depend on the hero's quality.
    BattleCard* card = BattleCard::create(RZEngine::getSprite("battleField/cardShadow.png"),
                                          RZEngine::getSprite(HeroResCfg::getCardBgName(hero->getQuality())),
                                          RZEngine::getSprite(res->getCardName(hero->getQuality()), true),
                                          RZEngine::getSprite(res->getCardCharactor()));
    card->setStatus(BattleCard::kCardNone);

    const auto fighter = makeRef<BattleHero>(hero);
    fighter->setSprite(card);
    return fighter;
}

// The record fills in the lineup id and two lists of hero ids. In the fighting list the index is
// the place in the lineup; the bench has no places.
RefPtr<BattleTeam> createPlayerTeam(const BattleStatus& record) {
    uint32_t lineupId = 0;
    std::vector<uint32_t> fighting;
    std::vector<uint32_t> bench;
    record.getFightStatus(lineupId, fighting, bench);

    const HeroPool& heroes = *HeroPool::getHeroPool();
    const auto team = makeRef<BattleTeam>(lineupId);
    for (uint32_t pos = 0; pos < fighting.size(); ++pos) {
        // An id of 0 marks an empty place, yet the count goes on, so the ids 7, 0, 9 put heroes on
        // places 0 and 2.
        if (fighting[pos] != 0) team->addFightMember(createFighter(heroes.getHeroInfo(fighting[pos])), pos, true);
    }
    for (const uint32_t heroId : bench) team->addWaitMember(createFighter(heroes.getHeroInfo(heroId)));
    return team;
}

RefPtr<BattleTeam> createEnemyTeam(const TroopRes& troop, uint32_t waveIndex) {
    const auto team = makeRef<BattleTeam>(troop.getLineupResId());
    for (uint32_t pos = 0; pos < troop.getMonsterList().size(); ++pos) {
        const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(troop.getMonsterList()[pos]);
        const RefPtr<BattleHero> fighter = createFighter(monster ? monster->createMonster() : nullptr);
        // This also covers an unknown monster, which yields a null fighter, so the monster can be
        // used below without a check of its own.
        if (!fighter) continue;

        // Gives each wave its own block of numbers: place 2 of wave 1 gets kMaxFightMembers + 2.
        // The numbers stay distinct as long as places are below kMaxFightMembers.
        fighter->setItemId(BattleTeam::kMaxFightMembers * waveIndex + pos);
        fighter->setEnemy(true);
        fighter->setMonsterId(monster->getResId());
        team->addFightMember(fighter, pos, true);
    }
    return team;
}

RefVector<BattleTeam> createWaves(const SectionRes& section) {
    RefVector<BattleTeam> waves;
    for (const uint32_t troopId : section.getTroopId()) {
        const TroopRes* troop = ResPool::getTroopResPool()->getRes(troopId);
        if (!troop) continue;
        // The index counts the waves kept so far, not the troops read. If the first troop is
        // unknown, the second becomes wave 0, and the item ids have no gap.
        const RefPtr<BattleTeam> team = createEnemyTeam(*troop, static_cast<uint32_t>(waves.size()));
        // A troop without a single usable monster is dropped, so every wave in the result has
        // someone to fight.
        if (team->getFightMemberCount() > 0) waves.push_back(team);
    }
    return waves;
}

}  // namespace

// Builds both sides first, then checks them, and only then creates the battle control. The scene
// comes last, when the field, the skip rule and the teams are in place.
void MainControl::loadBattleScene() {
    BattleStatus& record = *StatusManage::getStatusManage()->getBattleStatus();
    const SectionRes* section = findFoughtSection(record.getSectionId());
    const RefPtr<BattleTeam> heroes = createPlayerTeam(record);
    const RefVector<BattleTeam> waves = section ? createWaves(*section) : RefVector<BattleTeam>();

    // The game has already left its screens, so the way back is that of a lost battle.
    if (waves.empty() || heroes->getFightMemberCount() == 0) {
        stage::log("[%s][%d], ERROR! %d", __func__, __LINE__, record.getSectionId());
        record.setIsWin(false);
        record.setPassStar(0);
        return removeBattleScene();
    }

    // Has to come before getControl, whose result is used without a null check.
    BattleControl::init();
    BattleControl& control = *BattleControl::getControl();
    // The number of waves is taken from those really built, so that it matches the addEnemyTeam
    // calls below even if troops were dropped.
    control.initBattleField(static_cast<int>(section->getSceneId()), static_cast<uint32_t>(waves.size()), kMaxRound,
                            getMaxSpeed(), getStartSpeed(), record.getBattleType());
    // For other kinds of battle neither setter is called, and the control keeps the values it
    // started with.
    if (isSkippable(record)) {
        control.setSkipEnable(true);
        control.setSkipRound(getSkipRound(record));
    }
    control.setPlayerTeam(heroes);
    for (BattleTeam* wave : waves) control.addEnemyTeam(wave);
    Director::getInstance()->replaceScene(control.buildScene());
}

// Ends a finished battle and also one that could not start. In the second case loadBattleScene has
// not yet called init, so destroy has to cope with that. The scene is popped before the control
// goes, and the game resumes last, if there is one.
void MainControl::removeBattleScene() {
    Director::getInstance()->popScene();
    BattleControl::destroy();
    if (GameControl* game = GameControl::getControl()) game->resumeControl();
}
