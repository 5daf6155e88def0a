/*
 * Defines the buttons as caption, number and action, grouped into four columns that `getColumns`
 * builds once. The actions take no arguments: they read the player, the pools and the battle
 * status at the moment of the press, pick simple targets such as the first or last hero, and send
 * a request or change the model. Where something they need is missing, many log a line or return
 * without sending. `HeroTest` draws the columns and calls the actions.
 */
#include "test/menu/MenuActions.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroResCfg.h"
#include "config/player/ResCfg.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "control/MainControl.h"
#include "control/game/Shortcuts.h"
#include "model/battle/BattleStatus.h"
#include "model/friend/FriendManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "stage/base/Log.h"
#include "test/checks/PrintTest.h"
#include "test/menu/HeroTest.h"
#include "ui/hero/lineup/HeroSquad.h"

using namespace shortcuts;
using stage::log;

namespace devmenu {
namespace {

using IdList = std::vector<uint32_t>;

int countHeroes() {
    return player().getAllHeroCount();
}

// Positions count from 0, so the last hero stands at the count less one.
uint32_t getLastHero() {
    return player().getAllHeroId(countHeroes() - 1);
}

// From `first` up to, but without, `end`.
IdList listIds(uint32_t (GMPlayer::*getId)(int) const, int first, int end) {
    // Taking the getter as a member pointer lets heroes and equipment share this loop. An `end` at
    // or below `first` gives an empty list.
    IdList ids;
    for (int i = first; i < end; ++i) ids.push_back((player().*getId)(i));
    return ids;
}

// Runs the action for the first hero that passes the test, if there is one.
void forFirstHero(bool (*test)(const Hero&), void (*action)(uint32_t heroId)) {
    for (const uint32_t heroId : listIds(&GMPlayer::getAllHeroId, 0, countHeroes())) {
        // An id without a hero in the model is passed over. The return ends the search, so at most
        // one request is sent.
        if (const Hero* hero = game().getHero(heroId); hero && test(*hero)) return action(heroId);
    }
}

bool hasWeapon(const Hero& hero) {
    return hero.getSanctity() != nullptr;
}

bool hasFirstSkill(const Hero& hero) {
    return hero.getSkill(SkillRef{0}) != nullptr;
}

// The caller passes its own `__LINE__`, which is what tells the messages apart, as the name in
// them is fixed.
void logError(int line) {
    log("[%s][%d], ERROR!", "plotItemCallback", line);
}

void logEmpty(int line) {
    log("[%s][%d], ERROR! %d", "plotItemCallback", line, 0);
}

void addHeroes() {
    for (int i = 0; i < 10; ++i) MainControl::testAddHeroInfo(HeroTest::getTestParam(0));
}

void addEquipment() {
    for (const uint32_t kind : {17001000, 17002000, 17003000, 17004000, 17005000}) MainControl::testAddEquInfo(kind);
}

// The last hero is upgraded, with those between the first and the last as material. With five
// heroes the target is at position 4 and the material at 1, 2 and 3. With two heroes the list is
// empty, and the request is sent all the same.
void upgradeHero() {
    MainControl::postHeroUpgrade(getLastHero(), listIds(&GMPlayer::getAllHeroId, 1, countHeroes() - 1));
}

// Tries to evolve the first hero and sends the request only if the game allows it, the hero has a
// next step and enough material is found.
void evolveHero() {
    const uint32_t heroId = player().getAllHeroId(0);
    const Hero* hero = game().getHero(heroId);
    if (!hero) return;
    // Any value but 0 is a refusal, and its code goes to the log.
    if (const int refusal = game().isEnableHeroEvolve(heroId)) return log("isEnableHeroEvolve ret:%d\n", refusal);
    const HeroEvolveCfg* step = hero->getEvolveStep();
    if (!step) return logError(__LINE__);

    HeroQuality quality{};
    uint32_t kind = 0;
    uint32_t count = 0;
    // Fills in the quality, kind and count of the material; a result other than 0 means that this
    // step cannot be expressed that way.
    if (step->decomposeType(hero, quality, kind, count) != 0) return log("decomposeType type:%d\n", step->getType());

    IdList materials;
    HeroPool::getHeroPool()->getResItemList(kind, quality, materials);
    PrintTest::printList(materials);
    // Must come before the `resize`, which would fill a short list with zero ids. If 3 are needed
    // and 2 found, the request would carry a 0 as its third id.
    if (materials.size() < count) return logError(__LINE__);
    materials.resize(count);
    PrintTest::printList(materials);
    MainControl::postHeroEvolve(heroId, materials);
}

void composeHero() {
    const FragmentPool& pool = *FragmentPool::getFragPool();
    if (pool.getFragmentCount() <= 0) return log("no enough!");
    // The count is unsigned, so 0 less one would wrap to 4294967295. Raising it to at least 1
    // first gives 0 for counts of 0 and 1, and 4 for a count of 5.
    const uint32_t allButOne = std::max(pool.getUniversalFragCount(), 1u) - 1;
    MainControl::postHeroSynth(*pool.getFragment(0),
                               {ResPool::getHeroResCfg()->getUniversalResId(), kQualityUniversal, allButOne});
}

void strengthenEquipment() {
    // The first piece is strengthened with all the others. A single piece gives an empty list.
    MainControl::postEquStrong(player().getEquId(0), listIds(&GMPlayer::getEquId, 1, player().getEquCount()));
}

void rerollEquipment() {
    if (player().getEquCount() > 0) MainControl::postEquBaptize(player().getEquId(0));
}

// Picks one free piece for each position and dresses the first hero in the set.
void dressHero() {
    // The index is the equipment type, and 0 marks a position still empty.
    IdList pieces(kEquipPosCount);
    for (const uint32_t equId : listIds(&GMPlayer::getEquId, 0, player().getEquCount())) {
        const Equipment* piece = game().getEqu(equId);
        const EquRes* res = piece ? game().getEquRes(piece->getResId()) : nullptr;
        // Leaves out pieces whose data is missing and those a hero already wears. The type check
        // keeps the index below inside the list.
        if (!res || res->getType() >= pieces.size() || player().getEquHeroId(equId) != 0) continue;
        // The first piece found for a position stays; later ones of that type are ignored.
        if (pieces[res->getType()] == 0) pieces[res->getType()] = equId;
    }
    // A set with a gap is not sent at all, nor is one without a hero to wear it.
    if (countHeroes() > 0 && std::ranges::count(pieces, 0) == 0)
        MainControl::postEquUpdate(player().getAllHeroId(0), pieces);
}

void fetchOnlineFriends() {
    game().getOnlineFriendInfo(FriendManage::getManage()->getFriendIds());
}

// Starts the first section of the first normal story. Story, section and friend are set before
// `battleStart`, and the request goes out last. If the story has no section, the new story id
// stays set but no battle begins.
void beginBattle() {
    BattleStatus& battle = *progress().getBattleStatus();
    if (ResPool::getStoryResCfg()->getNormalStoryCount() == 0) return logEmpty(__LINE__);
    const uint32_t storyId = ResPool::getStoryResCfg()->getNormalStoryId(0);
    battle.setStoryId(storyId);
    const StoryRes* story = ResPool::getStoryResPool()->getRes(storyId);
    if (!story || story->getSectionCount() == 0) return logEmpty(__LINE__);

    battle.setSectionId(story->getSectionResId(0));
    battle.setFriendId(0);
    battle.battleStart();
    game().postBattleBegin();
}

// False when the monster's drops are missing or incomplete.
bool addAllDrops(BattleStatus& battle, uint32_t monsterId) {
    const MonsterRes* monster = ResPool::getMonsterResPool()->getRes(monsterId);
    if (!monster) return false;
    const IdList& drops = monster->getDropItemList();
    const IdList& amounts = monster->getPerItemAmountList();
    // Checked before anything is added, so a monster gives all of its drops or none. Amounts match
    // drops by position, and surplus amounts are ignored.
    if (drops.empty() || amounts.size() < drops.size()) return false;
    for (size_t i = 0; i < drops.size(); ++i) {
        const bool isCard = ResPool::getResIdCfgPool()->getResType(drops[i]) == kResDropHero;
        battle.addDropItem({isCard ? kDropCard : kDropBox, drops[i], amounts[i]});
    }
    return true;
}

// Marks the battle as won with three stars and collects the drops of every troop in the section.
// It changes only the battle status and posts no request itself. The win stays set even when the
// section turns out to be missing.
void winBattle() {
    BattleStatus& battle = *progress().getBattleStatus();
    battle.setIsWin(true);
    battle.setPassStar(3);
    const SectionRes* section = ResPool::getSectionResPool()->getRes(battle.getSectionId());
    if (!section || section->getTroopId().empty()) return logError(__LINE__);

    for (const uint32_t troopId : section->getTroopId()) {
        const TroopRes* troop = ResPool::getTroopResPool()->getRes(troopId);
        // Ends the whole collection, while drops of earlier troops stay added.
        if (!troop || troop->getMonsterList().empty()) return logError(__LINE__);
        // A monster id of 0 is an empty place and counts as done.
        const auto loot = [&battle](uint32_t monsterId) { return monsterId == 0 || addAllDrops(battle, monsterId); };
        // `all_of` stops at the first monster that fails, so the rest of that troop gives nothing.
        // The loop still goes on to the next troop.
        if (!std::ranges::all_of(troop->getMonsterList(), loot)) logError(__LINE__);
    }
}

void fetchMail() {
    game().getSystemMail();
    game().getStrengthMail();
}

void readMail() {
    const SystemMailManage& box = *SystemMailManage::getManage();
    // Reads the first unread mail and stops, so each press handles one.
    for (int i = 0; i < box.getMailCount(); ++i) {
        if (box.getMail(i)->getStatus() != SystemMail::kMailUnread) continue;
        game().readSystemMail(box.getMail(i)->getMailIld());
        return;
    }
}

void showHall() {
    log("...........%d", game().getLayerCount());
    game().switchToHallLayer();
}

// Puts the first four heroes in the master list and the first two in the slave list as well, so
// those two stand in both. Heroes already listed are passed over, which makes a second press
// harmless. With fewer heroes, `std::min` shortens the lists.
void fillSquad() {
    for (const uint32_t heroId : listIds(&GMPlayer::getAllHeroId, 0, std::min(countHeroes(), 4))) {
        if (std::ranges::count(player().getMasterHeroList(), heroId) == 0) player().addHeroInMasterHero(heroId);
    }
    for (const uint32_t heroId : listIds(&GMPlayer::getAllHeroId, 0, std::min(countHeroes(), 2))) {
        if (std::ranges::count(player().getSlaveHeroList(), heroId) == 0) player().addHeroInSlaveHero(heroId);
    }
}

// The database is closed for as long as the game scene runs.
void askForUpdate() {
    ResManage::init();
    // Copied out while the database is open, because the request is sent after it has been closed.
    const uint32_t version = ResManage::getResManage()->getResCfg()->getResVersion();
    ResManage::destroy(0);
    MainControl::getResList(version);
}

// Captions do not always tell what a button does: "get storyInfo" fetches mail and "get lineup"
// reads one. Lambdas here must capture nothing, or they would not convert to the plain function
// pointer in `Entry`.
std::vector<Entry> listRequests() {
    return {
        {"add hero", 10001, addHeroes},
        {"add equ", 10003, addEquipment},
        {"get Hero", 2003, [] { MainControl::getPageHeroInfo(1, countHeroes()); }},
        {"get Equ", 2004, [] { MainControl::getPageEquInfo(1, player().getEquCount()); }},
        {"get Frag", 2005, [] { MainControl::getFragmentInfo(); }},
        {"hero Upgrade", 2006, upgradeHero},
        {"hero Evolve", 2007, evolveHero},
        {"hero Decomp", 2008, [] { MainControl::postHeroDecomp(getLastHero()); }},
        {"hero Refin", 2009, [] { MainControl::postHeroRefin(listIds(&GMPlayer::getAllHeroId, 1, countHeroes())); }},
        {"frag Refin", 2010},
        {"hero Synth", 2011, composeHero},
        {"equ Strong", 2012, strengthenEquipment},
        {"equ Baptize", 2013, rerollEquipment},
        {"sanc Upgrade", 2014,
         [] { forFirstHero(hasWeapon, [](uint32_t id) { MainControl::postSancUpgrade(id, 1); }); }},
        {"sanc Evolve", 2015, [] { forFirstHero(hasWeapon, [](uint32_t id) { MainControl::postSancEvolve(id); }); }},
        {"skill Upgrade", 2016,
         [] { forFirstHero(hasFirstSkill, [](uint32_t id) { MainControl::postSkillUpgrade(id, 0); }); }},
        {"equ Update", 2017, dressHero},
        {"get friendId", 5004, [] { game().getOnlineFriendId(); }},
        {"get friendInfo", 5005, fetchOnlineFriends},
        {"get strangerInfo", 5006, [] { game().getOnlineStrangerInfo(10); }},
        {"post lineup", 4010, [] { game().postLineup(); }},
        {"battle begin", 4011, beginBattle},
        {"battle end", 4012, winBattle},
        {"get storyInfo", 4013, fetchMail},
        {"get lineup", 4018, readMail},
        {"lineup upgrade", 4019},
    };
}

std::vector<Entry> listDumps() {
    return {
        {"player Info", 11001, [] { player().printPlayerInfo(); }},
        {"hero Info", 11002, [] { player().allHeroPrint(); }},
        {"equ Info", 11003, [] { EquPool::getEquPool()->printEquPool(); }},
        {"frag Info", 11004, [] { FragmentPool::getFragPool()->printFragPool(); }},
    };
}

std::vector<Entry> listScreens() {
    return {
        {"hall", 12001, showHall}, {"squad", 12002, [] { game().addLayer(HeroSquad::create(), true, false); }},
        {"hero Info", 12003},      {"equ Info", 12004},
        {"skill Info", 12005},     {"sanc Info", 12006},
        {"data wait", 12007},
    };
}

std::vector<Entry> listOthers() {
    return {
        {"set Master", 11101, fillSquad},
        {"update Res", 20000, askForUpdate},
        {"ignore Res", 11105, MainControl::switchToGameScene},
        {"set player", 10007, [] { MainControl::testPostPlayerInfo(); }},
    };
}

}  // namespace

// The lists are built on the first call and kept, so the reference stays valid for later presses.
const std::vector<Column>& getColumns() {
    static const std::vector<Column> columns = {
        {{100, 600}, listRequests()},
        {{300, 640}, listDumps()},
        {{500, 640}, listScreens()},
        {{500, 320}, listOthers()},
    };
    return columns;
}

}  // namespace devmenu
