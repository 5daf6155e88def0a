// The 49 tables of the configuration database. Their column lists are in tables/, one file for each topic.
#pragma once

#include <vector>

#include "config/database/Table.h"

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
class HeroEvolveCfg;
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
class ResIdCfg;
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

namespace tables {

// Folders that some file names are given, besides the download folder.
inline constexpr const char* kSceneFolder = "Scence/";
inline constexpr const char* kMusicFolder = "music/";
inline constexpr const char* kRotaryTableFolder = "UIRotaryTable/";

// In the order in which they are created and dropped.
const std::vector<const Table*>& all();

// The data version, id ranges, the player, unlocks, sounds and notices.
const RecordTable<ResCfg>& resCfg();
const RecordTable<PlayerResCfg>& playerResCfg();
const RecordTable<ResIdCfg>& resIdCfg();
const RecordTable<PlayerLevelRes>& playerLevelRes();
const RecordTable<UnlockFunctionRes>& unlockRes();
const RecordTable<SoundRes>& soundRes();
const RecordTable<NoticeResCfg>& noticeResCfg();

// Heroes, their bonds, titles, formulas and evolution.
const RecordTable<HeroRes>& heroRes();
const RecordTable<OfficalCfg>& officalDes();
const RecordTable<HeroRelation>& heroRelation();
const RecordTable<HeroResCfg>& heroResCfg();
const RecordTable<HeroEvolveCfg>& heroEvolveCfg();

// Skills and their effects.
const RecordTable<SkillRes>& skillRes();
const RecordTable<SkillResCfg>& skillResCfg();
const RecordTable<SkillEffectRes>& skillEffectRes();
const RecordTable<KeepEffectRes>& keepEffectRes();

// Equipment and the heroes' weapons.
const RecordTable<EquRes>& equRes();
const RecordTable<SancRes>& sancRes();
const RecordTable<EquResCfg>& equResCfg();
const RecordTable<SancResCfg>& sancResCfg();

// Stories, formations and enemies.
const RecordTable<SectionRes>& sectionRes();
const RecordTable<StoryRes>& storyRes();
const RecordTable<StoryResCfg>& storyResCfg();
const RecordTable<LineupRes>& lineupRes();
const RecordTable<LineupResCfg>& lineupResCfg();
const RecordTable<TroopRes>& troopRes();
const RecordTable<MonsterRes>& monsterRes();

// Battle scenes and animations.
const RecordTable<SceneRes>& sceneRes();
const RecordTable<AnimationRes>& animationRes();
const RecordTable<SubAnimationRes>& subAnimationRes();

// Drops.
const RecordTable<DropHeroRes>& dropHeroRes();
const RecordTable<DropFragRes>& dropFragRes();
const RecordTable<DropEquRes>& dropEquRes();
const RecordTable<DropConsumeRes>& dropConsumeRes();
const RecordTable<DropListRes>& dropListRes();
const RecordTable<DropEquFragRes>& dropEquFragRes();

// Items, the shop, recharge offers and VIP levels.
const RecordTable<ConsumeRes>& consumeRes();
const RecordTable<GifBagRes>& gifBagRes();
const RecordTable<MallRes>& mallRes();
const RecordTable<PresentRes>& presentRes();
const RecordTable<RechargeRes>& rechargeRes();
const RecordTable<VIPRes>& vipRes();

// Missions, mail attachments and welfare rewards.
const RecordTable<MissionRes>& missionRes();
const RecordTable<MissionResCfg>& missionResCfg();
const RecordTable<AttachmentRes>& attachmentRes();
const RecordTable<SignRes>& signRes();
const RecordTable<OpenPresentRes>& openPresentRes();
const RecordTable<RotaryTableRes>& rotaryTableRes();
const RecordTable<FriendAwardRes>& friendAwardRes();

}  // namespace tables
