// The loaded configuration: the one place through which the game and the server reach every table.
// Include the header of each record you read; this one only declares them.
#pragma once

#include <memory>

#include "config/pool/ResPoolTemplate.h"

// Forward declarations are enough here because the class only names these types in pointers and in
// unique_ptr declarations. Code that merely passes a pointer along needs nothing more, while
// reading a record needs its complete type.
class AnimationRes;
class AttachmentRes;
class ConsumeRes;
class DropConsumeRes;
class DropEquFragRes;
class DropEquRes;
class DropFragRes;
class DropHeroRes;
class DropListRes;
class EquRes;
class EquResCfg;
class FriendAwardRes;
class GifBagRes;
class HeroEvolvePool;
class HeroRelation;
class HeroRes;
class HeroResCfg;
class KeepEffectRes;
class LineupRes;
class LineupResCfg;
class MallRes;
class MissionRes;
class MissionResCfg;
class MonsterRes;
class NoticeResCfg;
class OfficalCfg;
class OpenPresentRes;
class PlayerLevelRes;
class PlayerResCfg;
class PresentRes;
class RechargeRes;
class ResCfg;
class ResIdCfgPool;
class RotaryTableRes;
class SancRes;
class SancResCfg;
class SceneRes;
class SectionRes;
class SignRes;
class SkillEffectRes;
class SkillRes;
class SkillResCfg;
class SoundRes;
class StoryRes;
class StoryResCfg;
class SubAnimationRes;
class TroopRes;
class UnlockFunctionRes;
class VIPRes;

// Consists of static functions over static holders, so the whole program shares one configuration.
// init() fills it, the getters lend pointers into it and destroy() empties it. A pointer stays
// valid between those two calls, provided init() is not run again in the meantime, since that
// replaces the held objects.
class ResPool {
public:
    // There is no state per object, so instances are ruled out and callers write
    // ResPool::getHeroPool() directly.
    ResPool() = delete;

    // Reads every table from the configuration database, validates it and closes the database.
    // False when a table of rules has no row: the game cannot run on such a configuration.
    static bool init();
    // Frees the tables, so drop the pointers taken from the getters before calling it. It does
    // nothing harmful to holders that are already empty, and init() may be called after it to load
    // afresh.
    static void destroy();

    // Logs repeated ids, dangling references and missing files, and returns how many it found.
    static int checkRes();

    // All are null before init() and after destroy().
    static ResCfg* getResCfg();
    // After init() a pool getter returns non-null even when its table has no rows, so look for
    // emptiness in the pool and not in the pointer.
    static ResPoolTemplate<HeroRes>* getHeroPool();
    static ResPoolTemplate<EquRes>* getEquPool();
    static ResPoolTemplate<SkillRes>* getSkillPool();
    // Gives one record of rules, not a pool, so there is no lookup by id: the caller reads the
    // rules straight from the returned object.
    static PlayerResCfg* getPlayerResCfg();
    static HeroResCfg* getHeroResCfg();
    // The type is a dedicated pool class and not a ResPoolTemplate, so callers need the header of
    // HeroEvolvePool itself. The same goes for getResIdCfgPool().
    static HeroEvolvePool* getHeroEvolvePool();
    static EquResCfg* getEquResCfg();
    static ResPoolTemplate<SancRes>* getSancResPool();
    static SancResCfg* getSancResCfg();
    static SkillResCfg* getSkillResCfg();
    static ResPoolTemplate<HeroRelation>* getRelationPool();
    static ResPoolTemplate<OfficalCfg>* getOfficalCfgPool();
    static StoryResCfg* getStoryResCfg();
    static ResPoolTemplate<StoryRes>* getStoryResPool();
    static ResPoolTemplate<SectionRes>* getSectionResPool();
    static ResPoolTemplate<LineupRes>* getLineupResPool();
    static LineupResCfg* getLineupResCfg();
    static ResPoolTemplate<SkillEffectRes>* getSkillEffectResPool();
    static ResPoolTemplate<TroopRes>* getTroopResPool();
    static ResPoolTemplate<MonsterRes>* getMonsterResPool();
    static ResPoolTemplate<DropHeroRes>* getDropHeroResPool();
    static ResPoolTemplate<DropFragRes>* getDropFragResPool();
    static ResPoolTemplate<DropEquRes>* getDropEquResPool();
    static ResPoolTemplate<DropConsumeRes>* getDropConsumeResPool();
    static ResPoolTemplate<ConsumeRes>* getConsumeResPool();
    static ResIdCfgPool* getResIdCfgPool();
    static ResPoolTemplate<SceneRes>* getSceneResPool();
    static ResPoolTemplate<AnimationRes>* getAnimationResPool();
    static ResPoolTemplate<SubAnimationRes>* getSubAnimationResPool();
    static ResPoolTemplate<KeepEffectRes>* getKeepEffectResPool();
    static ResPoolTemplate<GifBagRes>* getGifBagResPool();
    static ResPoolTemplate<DropListRes>* getDropListResPool();
    static ResPoolTemplate<MallRes>* getMallResPool();
    static ResPoolTemplate<PresentRes>* getPresentResPool();
    static ResPoolTemplate<PlayerLevelRes>* getPlayerLevelResPool();
    static ResPoolTemplate<MissionRes>* getMissionResPool();
    static MissionResCfg* getMissionResCfg();
    static ResPoolTemplate<DropEquFragRes>* getDropEquFragResPool();
    static ResPoolTemplate<AttachmentRes>* getAttachmentResPool();
    static ResPoolTemplate<SignRes>* getSignResPool();
    static ResPoolTemplate<OpenPresentRes>* getOpenPresentResPool();
    static ResPoolTemplate<RotaryTableRes>* getRotaryTableResPool();
    // Filled by init() but not handed to the validator in checkRes(), so a clean count there does
    // not cover it. The same holds for getVIPResPool(), getResCfg() and getNoticeResCfg().
    static ResPoolTemplate<RechargeRes>* getRechargeResPool();
    static ResPoolTemplate<VIPRes>* getVIPResPool();
    static ResPoolTemplate<FriendAwardRes>* getFriendAwardResPool();
    static ResPoolTemplate<UnlockFunctionRes>* getUnlockResPool();
    // Backed by sm_roundRes, the holder whose name does not match its content.
    static ResPoolTemplate<SoundRes>* getSoundResPool();
    static NoticeResCfg* getNoticeResCfg();

private:
    // Defined in ResPool.cpp, so it can be instantiated only there, where init() and destroy() use
    // it. The visitor receives a reference to the holder and may therefore fill or reset it in
    // place.
    template <class Visit>
    static void forEachHolder(Visit visit);

    // Each holder is the sole owner of its table. Adding a table takes a forward declaration, a
    // getter and a holder in this header; in ResPool.cpp it takes the record's include, the
    // definition of the holder, the getter body and a line in forEachHolder(), and also an entry
    // in checkRes() if it is to be validated.
    static std::unique_ptr<ResCfg> sm_resCfg;
    static std::unique_ptr<ResPoolTemplate<HeroRes>> sm_heroPool;
    static std::unique_ptr<ResPoolTemplate<EquRes>> sm_equPool;
    static std::unique_ptr<ResPoolTemplate<SkillRes>> sm_skillPool;
    static std::unique_ptr<PlayerResCfg> sm_playerResCfg;
    static std::unique_ptr<HeroResCfg> sm_heroResCfg;
    static std::unique_ptr<HeroEvolvePool> sm_heroEvolvePool;
    static std::unique_ptr<EquResCfg> sm_equResCfg;
    static std::unique_ptr<ResPoolTemplate<SancRes>> sm_sancResPool;
    static std::unique_ptr<SancResCfg> sm_sancResCfg;
    static std::unique_ptr<SkillResCfg> sm_skillResCfg;
    static std::unique_ptr<ResPoolTemplate<HeroRelation>> sm_relationPool;
    static std::unique_ptr<ResPoolTemplate<OfficalCfg>> sm_officalCfgPool;
    static std::unique_ptr<StoryResCfg> sm_storyResCfg;
    static std::unique_ptr<ResPoolTemplate<StoryRes>> sm_storyResPool;
    static std::unique_ptr<ResPoolTemplate<SectionRes>> sm_sectionResPool;
    static std::unique_ptr<ResPoolTemplate<LineupRes>> sm_lineupResPool;
    static std::unique_ptr<LineupResCfg> sm_lineupResCfg;
    static std::unique_ptr<ResPoolTemplate<SkillEffectRes>> sm_skillEffectResPool;
    static std::unique_ptr<ResPoolTemplate<TroopRes>> sm_troopResPool;
    static std::unique_ptr<ResPoolTemplate<MonsterRes>> sm_monsterResPool;
    static std::unique_ptr<ResPoolTemplate<DropHeroRes>> sm_dropHeroResPool;
    static std::unique_ptr<ResPoolTemplate<DropFragRes>> sm_dropFragResPool;
    static std::unique_ptr<ResPoolTemplate<DropEquRes>> sm_dropEquResPool;
    static std::unique_ptr<ResPoolTemplate<DropConsumeRes>> sm_dropConsumeResPool;
    static std::unique_ptr<ResPoolTemplate<ConsumeRes>> sm_consumeResPool;
    static std::unique_ptr<ResIdCfgPool> sm_resIdCfgPool;
    static std::unique_ptr<ResPoolTemplate<SceneRes>> sm_sceneResPool;
    static std::unique_ptr<ResPoolTemplate<AnimationRes>> sm_animationResPool;
    static std::unique_ptr<ResPoolTemplate<SubAnimationRes>> sm_subAnimationResPool;
    static std::unique_ptr<ResPoolTemplate<KeepEffectRes>> sm_keepEffectResPool;
    static std::unique_ptr<ResPoolTemplate<GifBagRes>> sm_gifBagResPool;
    static std::unique_ptr<ResPoolTemplate<DropListRes>> sm_dropListResPool;
    static std::unique_ptr<ResPoolTemplate<MallRes>> sm_mallResPool;
    static std::unique_ptr<ResPoolTemplate<PresentRes>> sm_presentResPool;
    static std::unique_ptr<ResPoolTemplate<PlayerLevelRes>> sm_playerLevelResPool;
    static std::unique_ptr<ResPoolTemplate<MissionRes>> sm_missionResPool;
    static std::unique_ptr<MissionResCfg> sm_missionResCfg;
    static std::unique_ptr<ResPoolTemplate<DropEquFragRes>> sm_dropEquFragResPool;
    static std::unique_ptr<ResPoolTemplate<AttachmentRes>> sm_attachmentResPool;
    static std::unique_ptr<ResPoolTemplate<SignRes>> sm_signResPool;
    static std::unique_ptr<ResPoolTemplate<OpenPresentRes>> sm_openPresentResPool;
    static std::unique_ptr<ResPoolTemplate<RotaryTableRes>> sm_rotaryTableResPool;
    static std::unique_ptr<ResPoolTemplate<RechargeRes>> sm_rechargeResPool;
    static std::unique_ptr<ResPoolTemplate<VIPRes>> sm_vipResPool;
    static std::unique_ptr<ResPoolTemplate<FriendAwardRes>> sm_friendAwardResPool;
    static std::unique_ptr<ResPoolTemplate<UnlockFunctionRes>> sm_unlockResPool;
    static std::unique_ptr<ResPoolTemplate<SoundRes>> sm_roundRes;
    static std::unique_ptr<NoticeResCfg> sm_noticeResCfg;
};
