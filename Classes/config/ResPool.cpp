/*
 * Loads the game's configuration tables into static holders and hands out raw pointers to them.
 * forEachHolder() pairs each holder with the ResManage read that fills it; init() walks that list
 * to load and destroy() walks it to release, so one list governs both. Two hold() overloads turn
 * what a read returns into the held object, either a pool built from a vector of records or a
 * single record. After loading, checkRes() passes most of the tables to a ResValidator. The
 * getters return null until init() has filled the holders, so init() comes first.
 */
#include "config/ResPool.h"

#include "config/database/ResManage.h"
#include "config/drop/AttachmentRes.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/DropListRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/hero/OfficalCfg.h"
#include "config/media/AnimationRes.h"
#include "config/media/SoundRes.h"
#include "config/media/SubAnimationRes.h"
#include "config/mission/MissionRes.h"
#include "config/mission/MissionResCfg.h"
#include "config/player/NoticeResCfg.h"
#include "config/player/PlayerLevelRes.h"
#include "config/player/PlayerResCfg.h"
#include "config/player/ResCfg.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/pool/ResValidator.h"
#include "config/shop/MallRes.h"
#include "config/shop/RechargeRes.h"
#include "config/shop/VIPRes.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "config/story/MonsterRes.h"
#include "config/story/SceneRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "config/welfare/FriendAwardRes.h"
#include "config/welfare/OpenPresentRes.h"
#include "config/welfare/RotaryTableRes.h"
#include "config/welfare/SignRes.h"
#include "stage/base/Log.h"

namespace {

// Chosen when a read returns a vector of records. The new pool takes over the vector, so the
// holder ends up non-null even when the table has no rows: an empty vector still gives a pool
// object, and init() does not count that as a failure. A pool held earlier is deleted by the
// assignment.
template <class Pool, class Res>
void hold(std::unique_ptr<Pool>& holder, std::vector<std::unique_ptr<Res>> records) {
    holder = std::make_unique<Pool>(std::move(records));
}

// Chosen when a read returns one record. Both parameters deduce the same Res, so the holder and
// the read must agree on the type exactly. A null record passes through and leaves the holder
// null, which is what init() detects.
template <class Res>
void hold(std::unique_ptr<Res>& holder, std::unique_ptr<Res> record) {
    holder = std::move(record);
}

}  // namespace

// Calls visit(holder, the read that fills it) in load order.
template <class Visit>
void ResPool::forEachHolder(Visit visit) {
    // The visitor has to be generic because the holders differ in type and so do the pointers to
    // member; an array could not hold these pairs. A new table needs a line here: without it the
    // holder would stay null after init().
    visit(sm_resCfg, &ResManage::getResCfg);
    visit(sm_heroPool, &ResManage::getAllHeroRes);
    visit(sm_equPool, &ResManage::getAllEquRes);
    visit(sm_skillPool, &ResManage::getAllSkillRes);
    // A holder like this one keeps a single record of rules instead of a pool. If its read yields
    // null, init() returns false, whereas an empty hero table above does not have that effect.
    visit(sm_playerResCfg, &ResManage::getPlayerResCfg);
    visit(sm_heroResCfg, &ResManage::getHeroResCfg);
    // HeroEvolvePool and, further down, ResIdCfgPool are classes of their own rather than
    // ResPoolTemplate instances, but the same visits load and release them.
    visit(sm_heroEvolvePool, &ResManage::getAllHeroEvolveRes);
    visit(sm_equResCfg, &ResManage::getEquResCfg);
    visit(sm_sancResPool, &ResManage::getAllSancRes);
    visit(sm_sancResCfg, &ResManage::getSancResCfg);
    visit(sm_skillResCfg, &ResManage::getSkillResCfg);
    visit(sm_relationPool, &ResManage::getAllRelationRes);
    visit(sm_officalCfgPool, &ResManage::getAllOfficalCfg);
    visit(sm_storyResCfg, &ResManage::getStoryResCfg);
    visit(sm_storyResPool, &ResManage::getAllStoryRes);
    visit(sm_sectionResPool, &ResManage::getAllSectionRes);
    visit(sm_lineupResPool, &ResManage::getAllLineupRes);
    visit(sm_lineupResCfg, &ResManage::getLineupResCfg);
    visit(sm_skillEffectResPool, &ResManage::getAllSkillEffectRes);
    visit(sm_troopResPool, &ResManage::getAllTroopRes);
    visit(sm_monsterResPool, &ResManage::getAllMonsterRes);
    visit(sm_dropHeroResPool, &ResManage::getAllDropHeroRes);
    visit(sm_dropFragResPool, &ResManage::getAllDropFragRes);
    visit(sm_dropEquResPool, &ResManage::getAllDropEquRes);
    visit(sm_dropConsumeResPool, &ResManage::getAllDropConsumeRes);
    visit(sm_consumeResPool, &ResManage::getAllConsumeRes);
    visit(sm_resIdCfgPool, &ResManage::getAllResIdCfg);
    visit(sm_sceneResPool, &ResManage::getAllSceneRes);
    visit(sm_animationResPool, &ResManage::getAllAnimationRes);
    visit(sm_subAnimationResPool, &ResManage::getAllSubAnimationRes);
    visit(sm_keepEffectResPool, &ResManage::getAllKeepEffectRes);
    visit(sm_gifBagResPool, &ResManage::getAllGifBagRes);
    visit(sm_dropListResPool, &ResManage::getAllDropListRes);
    visit(sm_mallResPool, &ResManage::getAllMallRes);
    visit(sm_presentResPool, &ResManage::getAllPresentRes);
    visit(sm_playerLevelResPool, &ResManage::getAllPlayerLevelRes);
    visit(sm_missionResPool, &ResManage::getAllMissionRes);
    visit(sm_missionResCfg, &ResManage::getMissionResCfg);
    visit(sm_dropEquFragResPool, &ResManage::getAllDropEquFragRes);
    visit(sm_attachmentResPool, &ResManage::getAllAttachmentRes);
    visit(sm_signResPool, &ResManage::getAllSignRes);
    visit(sm_openPresentResPool, &ResManage::getAllOpenPresentRes);
    visit(sm_rotaryTableResPool, &ResManage::getAllRotaryTableRes);
    visit(sm_rechargeResPool, &ResManage::getAllRechargeRes);
    visit(sm_vipResPool, &ResManage::getAllVIPRes);
    visit(sm_friendAwardResPool, &ResManage::getAllFriendAwardRes);
    visit(sm_unlockResPool, &ResManage::getAllUnlockRes);
    // sm_roundRes holds the sound records, whatever its name suggests: this read fills it and
    // getSoundResPool() returns it.
    visit(sm_roundRes, &ResManage::getAllSoundRes);
    visit(sm_noticeResCfg, &ResManage::getNoticeResCfg);
}

bool ResPool::init() {
    // Comes first because the next line dereferences the manager that getResManage() returns.
    ResManage::init();
    ResManage& database = *ResManage::getResManage();
    bool complete = true;
    forEachHolder([&](auto& holder, auto read) {
        // The read is a pointer to a member function, so it is called on the database object and
        // needs the extra parentheses. The type of its result picks the hold() overload.
        hold(holder, (database.*read)());
        // Looks at the holder only after it has been filled, and does not stop the walk, so one
        // missing record still lets the remaining tables load. Once false, the flag stays false: a
        // null PlayerResCfg gives true && null = false, and a later valid holder gives false &&
        // non-null = false.
        complete = complete && holder;
    });
    // One message covers any number of null holders and does not tell which read gave nothing.
    if (!complete) stage::log("RES_ERROR, a table of rules has no row");
    // Runs after the walk because it reads the filled holders through the getters. Its count is
    // dropped here: faults in the data are logged but do not make init() return false.
    checkRes();
    // The tables belong to the static holders and not to the manager, so the getters still return
    // them after this call.
    ResManage::destroy(0);
    // On false, the tables that were read stay in their holders until destroy() or another init()
    // replaces them.
    return complete;
}

void ResPool::destroy() {
    // Takes the same walk as init() and ignores the read. Pointers obtained from the getters
    // dangle afterwards and must be fetched again after another init(). A second call finds the
    // holders null, and reset() then has nothing to delete.
    forEachHolder([](auto& holder, auto) { holder.reset(); });
}

int ResPool::checkRes() {
    // The pools differ in type, so they are gathered as pointers to their common base. ResCfg,
    // NoticeResCfg and the recharge and VIP pools are loaded but are in neither array, so the
    // returned count says nothing about them. A table added to forEachHolder() is validated only
    // if it is listed here as well.
    const BasePool* const pools[] = {getStoryResPool(),
                                     getHeroPool(),
                                     getEquPool(),
                                     getSkillPool(),
                                     getSectionResPool(),
                                     getLineupResPool(),
                                     getSkillEffectResPool(),
                                     getTroopResPool(),
                                     getMonsterResPool(),
                                     getDropHeroResPool(),
                                     getDropFragResPool(),
                                     getDropEquResPool(),
                                     getDropConsumeResPool(),
                                     getConsumeResPool(),
                                     getSceneResPool(),
                                     getAnimationResPool(),
                                     getSubAnimationResPool(),
                                     getKeepEffectResPool(),
                                     getGifBagResPool(),
                                     getDropListResPool(),
                                     getMallResPool(),
                                     getPresentResPool(),
                                     getPlayerLevelResPool(),
                                     getMissionResPool(),
                                     getDropEquFragResPool(),
                                     getSancResPool(),
                                     getRelationPool(),
                                     getOfficalCfgPool(),
                                     getHeroEvolvePool(),
                                     getResIdCfgPool(),
                                     getAttachmentResPool(),
                                     getSignResPool(),
                                     getOpenPresentResPool(),
                                     getRotaryTableResPool(),
                                     getFriendAwardResPool(),
                                     getUnlockResPool(),
                                     getSoundResPool()};
    // Single records share the base BaseRes and not BasePool, so they need an array of their own
    // and go in through insertRes().
    const BaseRes* const rules[] = {getPlayerResCfg(), getHeroResCfg(),  getEquResCfg(),    getSancResCfg(),
                                    getSkillResCfg(),  getStoryResCfg(), getLineupResCfg(), getMissionResCfg()};

    ResValidator validator;
    // All tables are inserted before the first check, because a reference can lead from one table
    // into another that comes later in these lists.
    for (const BasePool* pool : pools) validator.insertPool(pool);
    for (const BaseRes* res : rules) validator.insertRes(res);
    // Kept in a variable to fix the order: the operands of + may be evaluated either way round, so
    // a single expression could run checkString() before checkId(). With 2 faults from the first
    // and 3 from the second the result is 5.
    const int idFaults = validator.checkId();
    return idFaults + validator.checkString();
}

// clang-format off
std::unique_ptr<ResCfg> ResPool::sm_resCfg;
// A default unique_ptr is initialised at compile time, so the holders are already null when other
// static initialisers run, and a getter called that early returns null. The record headers
// included at the top matter here, because destroying a unique_ptr needs the complete type it
// points to.
std::unique_ptr<ResPoolTemplate<HeroRes>> ResPool::sm_heroPool;
std::unique_ptr<ResPoolTemplate<EquRes>> ResPool::sm_equPool;
std::unique_ptr<ResPoolTemplate<SkillRes>> ResPool::sm_skillPool;
// The definitions follow the order of forEachHolder(), so the two lists can be compared line by
// line. Tables that destroy() has not released are deleted by these holders at normal program
// exit.
std::unique_ptr<PlayerResCfg> ResPool::sm_playerResCfg;
std::unique_ptr<HeroResCfg> ResPool::sm_heroResCfg;
std::unique_ptr<HeroEvolvePool> ResPool::sm_heroEvolvePool;
std::unique_ptr<EquResCfg> ResPool::sm_equResCfg;
std::unique_ptr<ResPoolTemplate<SancRes>> ResPool::sm_sancResPool;
std::unique_ptr<SancResCfg> ResPool::sm_sancResCfg;
std::unique_ptr<SkillResCfg> ResPool::sm_skillResCfg;
std::unique_ptr<ResPoolTemplate<HeroRelation>> ResPool::sm_relationPool;
std::unique_ptr<ResPoolTemplate<OfficalCfg>> ResPool::sm_officalCfgPool;
std::unique_ptr<StoryResCfg> ResPool::sm_storyResCfg;
std::unique_ptr<ResPoolTemplate<StoryRes>> ResPool::sm_storyResPool;
std::unique_ptr<ResPoolTemplate<SectionRes>> ResPool::sm_sectionResPool;
std::unique_ptr<ResPoolTemplate<LineupRes>> ResPool::sm_lineupResPool;
std::unique_ptr<LineupResCfg> ResPool::sm_lineupResCfg;
std::unique_ptr<ResPoolTemplate<SkillEffectRes>> ResPool::sm_skillEffectResPool;
std::unique_ptr<ResPoolTemplate<TroopRes>> ResPool::sm_troopResPool;
std::unique_ptr<ResPoolTemplate<MonsterRes>> ResPool::sm_monsterResPool;
std::unique_ptr<ResPoolTemplate<DropHeroRes>> ResPool::sm_dropHeroResPool;
std::unique_ptr<ResPoolTemplate<DropFragRes>> ResPool::sm_dropFragResPool;
std::unique_ptr<ResPoolTemplate<DropEquRes>> ResPool::sm_dropEquResPool;
std::unique_ptr<ResPoolTemplate<DropConsumeRes>> ResPool::sm_dropConsumeResPool;
std::unique_ptr<ResPoolTemplate<ConsumeRes>> ResPool::sm_consumeResPool;
std::unique_ptr<ResIdCfgPool> ResPool::sm_resIdCfgPool;
std::unique_ptr<ResPoolTemplate<SceneRes>> ResPool::sm_sceneResPool;
std::unique_ptr<ResPoolTemplate<AnimationRes>> ResPool::sm_animationResPool;
std::unique_ptr<ResPoolTemplate<SubAnimationRes>> ResPool::sm_subAnimationResPool;
std::unique_ptr<ResPoolTemplate<KeepEffectRes>> ResPool::sm_keepEffectResPool;
std::unique_ptr<ResPoolTemplate<GifBagRes>> ResPool::sm_gifBagResPool;
std::unique_ptr<ResPoolTemplate<DropListRes>> ResPool::sm_dropListResPool;
std::unique_ptr<ResPoolTemplate<MallRes>> ResPool::sm_mallResPool;
std::unique_ptr<ResPoolTemplate<PresentRes>> ResPool::sm_presentResPool;
std::unique_ptr<ResPoolTemplate<PlayerLevelRes>> ResPool::sm_playerLevelResPool;
std::unique_ptr<ResPoolTemplate<MissionRes>> ResPool::sm_missionResPool;
std::unique_ptr<MissionResCfg> ResPool::sm_missionResCfg;
std::unique_ptr<ResPoolTemplate<DropEquFragRes>> ResPool::sm_dropEquFragResPool;
std::unique_ptr<ResPoolTemplate<AttachmentRes>> ResPool::sm_attachmentResPool;
std::unique_ptr<ResPoolTemplate<SignRes>> ResPool::sm_signResPool;
std::unique_ptr<ResPoolTemplate<OpenPresentRes>> ResPool::sm_openPresentResPool;
std::unique_ptr<ResPoolTemplate<RotaryTableRes>> ResPool::sm_rotaryTableResPool;
std::unique_ptr<ResPoolTemplate<RechargeRes>> ResPool::sm_rechargeResPool;
std::unique_ptr<ResPoolTemplate<VIPRes>> ResPool::sm_vipResPool;
std::unique_ptr<ResPoolTemplate<FriendAwardRes>> ResPool::sm_friendAwardResPool;
std::unique_ptr<ResPoolTemplate<UnlockFunctionRes>> ResPool::sm_unlockResPool;
std::unique_ptr<ResPoolTemplate<SoundRes>> ResPool::sm_roundRes;
std::unique_ptr<NoticeResCfg> ResPool::sm_noticeResCfg;

// The getters lend a raw pointer and the holder keeps ownership, so callers must not delete it.
// They neither load on demand nor take a lock, so init() and destroy() must not run while another
// thread is reading.
ResCfg* ResPool::getResCfg() { return sm_resCfg.get(); }
ResPoolTemplate<HeroRes>* ResPool::getHeroPool() { return sm_heroPool.get(); }
ResPoolTemplate<EquRes>* ResPool::getEquPool() { return sm_equPool.get(); }
ResPoolTemplate<SkillRes>* ResPool::getSkillPool() { return sm_skillPool.get(); }
// After init() a single-record getter such as this one returns null only if its read gave no
// record, and in that case init() has returned false. Callers that stop on false need no further
// null test.
PlayerResCfg* ResPool::getPlayerResCfg() { return sm_playerResCfg.get(); }
HeroResCfg* ResPool::getHeroResCfg() { return sm_heroResCfg.get(); }
HeroEvolvePool* ResPool::getHeroEvolvePool() { return sm_heroEvolvePool.get(); }
EquResCfg* ResPool::getEquResCfg() { return sm_equResCfg.get(); }
ResPoolTemplate<SancRes>* ResPool::getSancResPool() { return sm_sancResPool.get(); }
SancResCfg* ResPool::getSancResCfg() { return sm_sancResCfg.get(); }
SkillResCfg* ResPool::getSkillResCfg() { return sm_skillResCfg.get(); }
ResPoolTemplate<HeroRelation>* ResPool::getRelationPool() { return sm_relationPool.get(); }
ResPoolTemplate<OfficalCfg>* ResPool::getOfficalCfgPool() { return sm_officalCfgPool.get(); }
StoryResCfg* ResPool::getStoryResCfg() { return sm_storyResCfg.get(); }
ResPoolTemplate<StoryRes>* ResPool::getStoryResPool() { return sm_storyResPool.get(); }
ResPoolTemplate<SectionRes>* ResPool::getSectionResPool() { return sm_sectionResPool.get(); }
ResPoolTemplate<LineupRes>* ResPool::getLineupResPool() { return sm_lineupResPool.get(); }
LineupResCfg* ResPool::getLineupResCfg() { return sm_lineupResCfg.get(); }
ResPoolTemplate<SkillEffectRes>* ResPool::getSkillEffectResPool() { return sm_skillEffectResPool.get(); }
ResPoolTemplate<TroopRes>* ResPool::getTroopResPool() { return sm_troopResPool.get(); }
ResPoolTemplate<MonsterRes>* ResPool::getMonsterResPool() { return sm_monsterResPool.get(); }
ResPoolTemplate<DropHeroRes>* ResPool::getDropHeroResPool() { return sm_dropHeroResPool.get(); }
ResPoolTemplate<DropFragRes>* ResPool::getDropFragResPool() { return sm_dropFragResPool.get(); }
ResPoolTemplate<DropEquRes>* ResPool::getDropEquResPool() { return sm_dropEquResPool.get(); }
ResPoolTemplate<DropConsumeRes>* ResPool::getDropConsumeResPool() { return sm_dropConsumeResPool.get(); }
ResPoolTemplate<ConsumeRes>* ResPool::getConsumeResPool() { return sm_consumeResPool.get(); }
ResIdCfgPool* ResPool::getResIdCfgPool() { return sm_resIdCfgPool.get(); }
ResPoolTemplate<SceneRes>* ResPool::getSceneResPool() { return sm_sceneResPool.get(); }
ResPoolTemplate<AnimationRes>* ResPool::getAnimationResPool() { return sm_animationResPool.get(); }
ResPoolTemplate<SubAnimationRes>* ResPool::getSubAnimationResPool() { return sm_subAnimationResPool.get(); }
ResPoolTemplate<KeepEffectRes>* ResPool::getKeepEffectResPool() { return sm_keepEffectResPool.get(); }
ResPoolTemplate<GifBagRes>* ResPool::getGifBagResPool() { return sm_gifBagResPool.get(); }
ResPoolTemplate<DropListRes>* ResPool::getDropListResPool() { return sm_dropListResPool.get(); }
ResPoolTemplate<MallRes>* ResPool::getMallResPool() { return sm_mallResPool.get(); }
ResPoolTemplate<PresentRes>* ResPool::getPresentResPool() { return sm_presentResPool.get(); }
ResPoolTemplate<PlayerLevelRes>* ResPool::getPlayerLevelResPool() { return sm_playerLevelResPool.get(); }
ResPoolTemplate<MissionRes>* ResPool::getMissionResPool() { return sm_missionResPool.get(); }
MissionResCfg* ResPool::getMissionResCfg() { return sm_missionResCfg.get(); }
ResPoolTemplate<DropEquFragRes>* ResPool::getDropEquFragResPool() { return sm_dropEquFragResPool.get(); }
ResPoolTemplate<AttachmentRes>* ResPool::getAttachmentResPool() { return sm_attachmentResPool.get(); }
ResPoolTemplate<SignRes>* ResPool::getSignResPool() { return sm_signResPool.get(); }
ResPoolTemplate<OpenPresentRes>* ResPool::getOpenPresentResPool() { return sm_openPresentResPool.get(); }
ResPoolTemplate<RotaryTableRes>* ResPool::getRotaryTableResPool() { return sm_rotaryTableResPool.get(); }
ResPoolTemplate<RechargeRes>* ResPool::getRechargeResPool() { return sm_rechargeResPool.get(); }
ResPoolTemplate<VIPRes>* ResPool::getVIPResPool() { return sm_vipResPool.get(); }
ResPoolTemplate<FriendAwardRes>* ResPool::getFriendAwardResPool() { return sm_friendAwardResPool.get(); }
ResPoolTemplate<UnlockFunctionRes>* ResPool::getUnlockResPool() { return sm_unlockResPool.get(); }
// Returns the holder that getAllSoundRes() fills.
ResPoolTemplate<SoundRes>* ResPool::getSoundResPool() { return sm_roundRes.get(); }
NoticeResCfg* ResPool::getNoticeResCfg() { return sm_noticeResCfg.get(); }
// clang-format on
