// What a leaf of a battle script does, and the sounds that the scripts play.
#pragma once

#include <cstdint>

enum BattleScriptCommand : int {
    kNoCommand = -1,  // an inner node

    kHeroJoin = 0,
    kHeroMove = 1,
    kHeroRemove = 2,
    kModifyAnchor = 3,
    kHeroRotation = 4,
    kHeroRotation3D = 5,
    kHeroWalk = 6,
    kSubAnimation = 8,
    kNoRotateEffect = 9,
    kStayFrames = 10,
    kAddDark = 11,
    kRemoveDark = 12,
    kHeroScale = 17,
    kHeroToTop = 18,
    kSetCardStatus = 19,
    kShakeScene = 20,
    kStay = 21,
    kMoveScene = 29,

    kAddHpValue = 30,
    kMoveHpValue = 31,
    kRemoveHpValue = 32,
    kScaleHpValue = 33,
    kUpdateHp = 34,
    kUpdateSync = 35,

    kRemoveDeadHeroEffect = 36,
    kNewHeroKeepEffect = 37,
    kNameAnimation = 38,
    kSyncFly = 39,
    kHit = 40,
    kBounceFly = 41,
    kKeepAnimation = 42,
    kDropAni = 43,

    kAddPropertyChange = 44,
    kMovePropertyChange = 45,
    kRemovePropertyChange = 46,
    kAlphaChange = 47,

    kAddSprite = 48,
    kRemoveSprite = 49,
    kMoveSprite = 50,
    kChangeSpriteAlpha = 51,
    kChangeSpriteScale = 52,
    kGuideAniFinish = 53,

    kMusicPlay = 55,
    kPushSubScript = 56,
};

// Keys of the sound table.
enum BattleSound : uint32_t {
    kSoundMarch = 1,
    kSoundLanding = 4,
    kSoundBenchEntry = 5,
    kSoundDrop = 6,
    kSoundNormalHit = 15,  // 15 to 17 by attack type
    kSoundSkillHit = 18,   // 18 to 20 likewise
    kSoundGroupHit = 21,
    kSoundHeal = 22,
    kSoundGroupHeal = 23,
    kSoundBuff = 24,
    kSoundDebuff = 25,
    kSoundUltimateSkill = 26,
};
