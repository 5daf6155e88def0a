// A fighter: the battle's own copy of a hero or monster, with its sync gauge, skills and lasting effects.
// It fights just as well without a card; what it tells its card is in battle/BattleHeroCard.cpp.
#pragma once

#include "battle/simulation/BattleSkill.h"
#include "battle/simulation/KeepEffect.h"
#include "model/battle/DropItem.h"
#include "model/item/Hero.h"
#include "stage/base/RefPtr.h"

#include <map>

class BattleCard;
class RZFrameAni;

class BattleHero : public Hero {
public:
    static constexpr uint32_t kMaxSync = 100;
    static constexpr uint32_t sm_usefulAniId = 49001125;
    static constexpr uint32_t sm_harmfulAniId = 49001126;
    static constexpr uint32_t sm_multiAniId = 49001127;

    explicit BattleHero(const Hero* hero);

    // Raw values are fixed when the fighter takes its position; the battle changes the current ones.
    uint32_t getRawProperty(HeroProperty property) const;
    uint32_t getCurProperty(HeroProperty property) const;
    void addRawProperty(HeroProperty property, uint32_t amount);
    // The battle HP follows the maximum HP in proportion.
    void addCurProperty(HeroProperty property, uint32_t amount);
    void reduceCurProperty(HeroProperty property, uint32_t amount);
    void resetCurProperty(HeroProperty property);
    void resetAllCurProperty();
    bool isDead() const { return m_current[kHeroBattleHp] == 0; }
    // Nothing brings the dead back.
    void setEffectValue(const EffectValue* value);

    uint32_t getSync() const { return m_sync; }
    void addSanRate(uint32_t amount);
    void addRoundSanRate();
    void addHurtSanRate(uint32_t damage);
    void reduceSanRate(uint32_t amount);
    void resetSanAdaptRate() { m_sync = 0; }

    void joinLayout(uint32_t lineupId, uint32_t pos);
    uint32_t getBelongLayout() const { return m_lineupId; }
    uint32_t getLayoutPos() const { return m_layoutPos; }
    void setEnemy(bool enemy) { m_enemy = enemy; }
    bool isEnemy() const { return m_enemy; }
    void setMonsterId(uint32_t id) { m_monsterId = id; }
    // True until its entry has been shown.
    void setNewFighter(bool value) { m_newFighter = value; }
    bool isNewFighter() const { return m_newFighter; }

    // BattleHeroSkills.cpp. The lists hold the living fighters of each side.
    void decideSkill(const FighterList& allies, const FighterList& enemies);
    // False when the first effect finds nobody.
    bool decideTarget(BattleSkill* skill, const FighterList& allies, const FighterList& enemies);
    FighterList getTarget(SkillTarget rule, const FighterList& allies, const FighterList& enemies);
    // This turn's skill, or null.
    BattleSkill* getBattleSkill() const { return m_battleSkill; }
    bool isUltimateSkill() const;
    int getPassiveSkillCount() const { return static_cast<int>(m_passiveSkills.size()); }
    BattleSkill* getPassiveSkill(int index) const { return m_passiveSkills.at(index); }
    const stage::RefVector<BattleSkill>& getPassiveSkills() const { return m_passiveSkills; }
    void freshCoolRound();

    // BattleHeroKeepEffects.cpp.
    int getKeepEffectCount() const { return static_cast<int>(m_keepEffects.size()); }
    KeepEffect* getKeepEffect(uint32_t index) const { return m_keepEffects.at(index); }
    const stage::RefVector<KeepEffect>& getKeepEffects() const { return m_keepEffects; }
    // 1 when it competed with an effect in force, else 0.
    int addKeepEffect(KeepEffect* effect);
    // Takes back what the effect has done, unless its changes are meant to stay.
    void resetKeepEffect(KeepEffect* effect);
    // Wakes the strongest dormant effect of each kind that has none in force.
    void freshKeepEffect();
    void clearKeepEffectByRound();
    void clearKeepEffectByHero(const BattleHero* dead);
    void clearKeepEffect() { m_keepEffects.clear(); }

    // 1 when the animation is shown already, else 0.
    int addKeepAnimationId(uint32_t id);
    void freshKeepAnimationId();
    void clearKeepAnimation();
    // Both give the halo to show when it has changed, else 0.
    uint32_t addHaloAnimationId(uint32_t id);
    uint32_t freshHaloAnimationId();
    void clearHaloAnimationId();

    // BattleHeroDrop.cpp: an enemy's roll on its drop table.
    int createDropItem();
    void setDropItem(DropItem* item);
    DropItem* getDropItem() const { return m_dropItem; }

    // BattleHeroCard.cpp.
    void setSprite(BattleCard* card);
    BattleCard* getSprite() const { return m_card; }
    void updateSync();
    void updateHp();
    void setSpeed(int speed);
    void addAniNode(uint32_t tag, RZFrameAni* animation);
    void addHaloNode(uint32_t tag, RZFrameAni* animation);
    void clearHaloNode();

    // How high each floating number over the fighter is, so that a new one can keep clear of them.
    void addHpLabel(int tag, int y) { m_hpLabelHeights[tag] = y; }
    void moveHpLabelPos(int tag, int y);
    void removeHpLabel(int tag) { m_hpLabelHeights.erase(tag); }
    int getHpLabelSize() const { return static_cast<int>(m_hpLabelHeights.size()); }
    // 0 for none.
    int getMinYPos() const;

private:
    void learnSkills(const Hero& hero);
    bool tryUseSkill(BattleSkill* skill, const FighterList& allies, const FighterList& enemies);
    FighterList findTargets(SkillTarget rule, const FighterList& allies, const FighterList& enemies);
    // Front row first, and within a row the nearest first.
    FighterList sortAtkPos(const FighterList& enemies) const;
    static FighterList getRandomItem(FighterList fighters, size_t count);

    KeepEffect* findEffectInForce(FightEffect kind) const;
    template <class Predicate>
    void endKeepEffects(Predicate hasEnded);
    void countHalo(uint32_t id);
    uint32_t getShownHaloId() const;
    void removeAniNode(uint32_t tag);

    std::array<uint32_t, kBattlePropertyCount> m_raw{};
    std::array<uint32_t, kBattlePropertyCount> m_current{};
    uint32_t m_sync = 0;
    stage::RefPtr<BattleCard> m_card;
    uint32_t m_lineupId = 0;
    uint32_t m_layoutPos = 0;
    bool m_enemy = false;
    uint32_t m_monsterId = 0;
    stage::RefPtr<DropItem> m_dropItem;
    stage::RefVector<BattleSkill> m_activeSkills;  // by rising sync need
    stage::RefVector<BattleSkill> m_passiveSkills;
    stage::RefVector<KeepEffect> m_keepEffects;
    FighterList m_lastTargets;
    std::vector<uint32_t> m_keepAnimationIds;
    uint32_t m_usefulHaloCount = 0;
    uint32_t m_harmfulHaloCount = 0;
    bool m_newFighter = true;
    BattleSkill* m_battleSkill = nullptr;
    std::map<int, int> m_hpLabelHeights;
};
