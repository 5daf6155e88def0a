// The enumerations that the configuration records share with the model, the battle and the server.
// Their numbers are stored in the tables and sent on the wire, so they never change.
#pragma once

#include <cstddef>
#include <cstdint>

enum HeroProperty : uint32_t {
    kHeroHp,
    kHeroAtk,
    kHeroCrit,
    kHeroTenacity,
    kHeroHit,
    kHeroDodge,
    kHeroHurtAdd,
    kHeroHurtReduce,
    kHeroHeal,
    kHeroBeHealed,
    kHeroPhyResist,
    kHeroMagicResist,
    kHeroRangeResist,
    // The rest exist only in battle.
    kHeroBattleHp,
    kHeroSuckBloodRate,
    kHeroSuckBlood,
    kHeroStatus16,
    kHeroStun,
    kHeroSilence,
    kHeroStatus19,
    kHeroPropertyNone,
};
inline constexpr size_t kEquPropertyCount = 10;     // what equipment can raise
inline constexpr size_t kHeroPropertyCount = 13;    // what a hero stores
inline constexpr size_t kBattlePropertyCount = 20;  // what a fighter has

enum HeroQuality : uint32_t {
    kQualityWhite,
    kQualityGreen,
    kQualityBlue,
    kQualityPurple,
    kQualityUniversal,  // only the universal fragment
};
using EquQuality = HeroQuality;
inline constexpr size_t kQualityCount = 4;

// The rank of a (quality, exceed level) pair, counted from a white hero's 0.
using HeroQualityLv = uint32_t;
inline constexpr size_t kHeroRankCount = 12;

enum HeroAtkType : uint32_t { kAtkPhysical, kAtkRange, kAtkMagic, kAtkWild };
inline constexpr size_t kAtkTypeCount = 4;

enum EquipPos : uint32_t { kEquClothes, kEquRing, kEquNecklace, kEquBelt };
inline constexpr size_t kEquipPosCount = 4;

enum EquAptitude : uint32_t { kAptitude1, kAptitude2, kAptitude3, kAptitude4, kAptitude5 };
inline constexpr size_t kAptitudeCount = 5;

enum SancPeriod : uint32_t { kPeriodEquip, kPeriodParasite, kPeriodCrystal, kPeriodPerfect };
inline constexpr size_t kSancPeriodCount = 4;

enum SkillRef : uint32_t { kSkillSlot1, kSkillSlot2, kSkillSlot3, kSkillSlotUltimate };
inline constexpr size_t kSkillSlotCount = 4;

enum SkillLevel : uint32_t { kSkillLv1, kSkillLv2, kSkillLv3, kSkillLv4, kSkillLv5 };
inline constexpr size_t kSkillLevelCount = 5;

// 0 to 12 raise the HeroProperty of the same number, 100 to 112 lower it.
enum FightEffect : uint32_t {
    kEffectAddHp = 0,
    kEffectAddAtk = 1,
    kEffectAddCrit = 2,
    kEffectAddRangeResist = 12,
    kEffectReduceHp = 100,
    kEffectReduceAtk = 101,
    kEffectReduceCrit = 102,
    kEffectReduceRangeResist = 112,
    kEffectDamage = 200,
    kEffectHeal = 201,
    kEffectAddSuckBlood = 202,
    kEffectStatus16 = 203,
    kEffectStun = 204,
    kEffectSilence = 205,
    kEffectStatus19 = 206,
    kEffectUnused = 207,
    kEffectReduceSuckBlood = 208,
    kEffectNone = 209,
};

enum SkillType : uint32_t { kSkillActive, kSkillPassive, kSkillHalo };

enum SkillTarget : uint32_t {
    kTargetNearestEnemy,
    kTargetEnemyFrontRow,
    kTargetEnemySecondRow,
    kTargetEnemyThirdRow,
    kTargetUnused,
    kTargetTwoEnemies,
    kTargetThreeEnemies,
    kTargetAllEnemies,
    kTargetAllyFrontRow,
    kTargetAllySecondRow,
    kTargetAllyThirdRow,
    kTargetWeakestAlly,
    kTargetThreeWeakestAllies,
    kTargetAllAllies,
    kTargetSelf,
    kTargetTwoAllies,
    kTargetPrevious,
};

enum SkillAction : uint32_t {
    kActionNone,
    kActionMoveAheadHit,
    kActionJump,
    kActionFallBackMoveAheadHit,
    kActionSkewJumpSway,
    kActionJumpRotate3D,
    kActionLineUpCenterJump,
    kActionCenterJump,
    // The victim's.
    kActionBeNorAttacked,
    kActionBeDisAttacked,
    kActionBeGroupAttacked,
};

// These two pick the hit sound; only kPerformHarm shakes the screen.
enum SkillRace : uint32_t { kRaceNormalAttack, kRaceSkill };
enum SkillPerform : uint32_t { kPerformHarm, kPerformHelp, kPerformSilent };

// When a lasting effect applies its value. Unlisted numbers act as kCalcBoth.
enum KeepCalcTimes : uint32_t { kCalcOnLanding = 1, kCalcEachRound = 2, kCalcBoth = 3 };

// What becomes of a lasting effect's changes when it ends. Unlisted numbers act as kReserveUndo.
enum KeepReserveType : uint32_t { kReserveKeep, kReserveUndo };

enum StoryType : uint32_t { kStoryNormal, kStoryExpert, kStoryActivity, kStoryNone };

// The counter that a consumable stands for.
enum PropsType : uint32_t {
    kPropsCoin = 1,
    kPropsDiamond = 2,
    kPropsStrength = 3,  // in units of 1/300 point
    kPropsHeroBag = 4,
    kPropsEquBag = 7,
    kPropsBaptizeStone = 8,
    kPropsEvolveStone = 9,
    kPropsScroll = 10,  // 10 to 13 by skill level
    kPropsMysteryKey = 15,
    kPropsLineupBook = 16,   // 16 to 20, see LineupResCfg::bookTypeOf
    kPropsLineupPaper = 21,  // 21 to 25, see LineupResCfg::paperTypeOf
    kPropsActivePoint = 26,
    kPropsSendStrength = 28,
    kPropsStrengthMail = 29,
    kPropsLuckCharm = 30,
    kPropsNone = 31,
};

// Names a table, in the id ranges and in a resource update.
enum ResItemType : uint32_t {
    kResPlayerCfg = 0,
    kResHero = 1,
    kResHeroCfg = 2,
    kResHeroEvolve = 3,
    kResEqu = 4,
    kResEquCfg = 5,
    kResSkill = 6,
    kResSkillCfg = 7,
    kResSanc = 8,
    kResSancCfg = 9,
    kResRelation = 10,
    kResOffical = 11,
    kResSection = 12,
    kResStory = 13,
    kResStoryCfg = 14,
    kResSkillEffect = 16,
    kResLineup = 17,
    kResLineupCfg = 18,
    kResTroop = 24,
    kResMonster = 25,
    kResConsume = 26,
    kResDropHero = 27,
    kResDropFrag = 28,
    kResDropEqu = 29,
    kResDropConsume = 30,
    kResIdCfg = 31,
    kResScene = 33,
    kResAnimation = 34,
    kResSubAnimation = 35,
    kResKeepEffect = 36,
    kResGifBag = 37,
    kResDropList = 38,
    kResMall = 39,
    kResPresent = 40,
    kResPlayerLevel = 41,
    kResRecharge = 42,
    kResSound = 46,
    kResMission = 47,
    kResDropEquFrag = 48,
    kResMissionCfg = 49,
    kResAttachment = 50,
    kResSign = 51,
    kResOpenPresent = 52,
    kResRotaryTable = 53,
    kResFriendAward = 54,
    kResVip = 56,
    kResUnlock = 57,
    kResNoticeCfg = 59,
    kResNone = 60,
};

// How a dropped item is shown.
enum DropItemType : uint32_t { kDropCard = 0, kDropBox = 1, kDropUnknown = 3 };
