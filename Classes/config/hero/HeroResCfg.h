// The hero rules: ranks, and the formulas for experience, costs, attributes and fight power.
// The forms that take a model object are defined in model/formulas/; the server calls the plain ones.
#pragma once

#include "config/pool/BaseRes.h"

class Fragment;
class Hero;

class HeroResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t universalResId = 0;  // the kind that stands in for any hero
        std::array<std::string, kQualityCount> qualityName{};
        std::array<uint32_t, kQualityCount> maxExceedLv{};
        std::array<std::string, kHeroPropertyCount> propertyName{};
        std::array<uint32_t, kHeroRankCount> qualityExceedLead{};
        std::array<uint32_t, kHeroRankCount> qualityExceedData{};  // percent
        uint32_t masterProParam = 0;                               // percent per level
        std::array<uint32_t, kHeroRankCount> slaveProParam{};
        uint32_t lvExpParam1 = 0;
        uint32_t lvExpParam2 = 0;
        uint32_t lvExpParam3 = 0;
        uint32_t baseUpgradeValue = 0;  // coin per 100 experience
        uint32_t upgradeParam = 0;
        std::array<uint32_t, kQualityCount> heroCostParam{};
        uint32_t baseExpAward = 0;
        uint32_t expAwardParam = 0;
        std::array<uint32_t, kHeroRankCount> heroExpParam{};
        uint32_t baseSoulAward = 0;
        uint32_t soulAwardParam = 0;
        std::array<uint32_t, kHeroRankCount> heroSoulParam{};
        uint32_t baseCoinAward = 0;
        uint32_t coinAwardParam = 0;
        std::array<uint32_t, kHeroRankCount> heroCoinParam{};
        uint32_t fragDecompParam = 0;
        std::array<uint32_t, kHeroRankCount> heroFragParam{};
        std::array<uint32_t, kAtkTypeCount * kAtkTypeCount> hurtAddition{};  // percent, at attacker * 4 + victim
    };

    explicit HeroResCfg(Row row);
    const Row& row() const { return m_row; }

    uint32_t getUniversalResId() const { return m_row.universalResId; }
    const std::string& getQualityName(uint32_t quality) const { return entryAt(m_row.qualityName, quality); }
    uint32_t getMaxExceedLv(uint32_t quality) const { return entryAt(m_row.maxExceedLv, quality); }
    const std::string& getPropertyName(uint32_t property) const { return entryAt(m_row.propertyName, property); }
    uint32_t getQualityExceedLead(uint32_t rank) const { return entryAt(m_row.qualityExceedLead, rank); }
    uint32_t getQualityExceedData(uint32_t rank) const { return entryAt(m_row.qualityExceedData, rank); }
    uint32_t getMasterProParam() const { return m_row.masterProParam; }
    uint32_t getSlaveProParam(uint32_t rank) const { return entryAt(m_row.slaveProParam, rank); }
    uint32_t getLvExpParam1() const { return m_row.lvExpParam1; }
    uint32_t getLvExpParam2() const { return m_row.lvExpParam2; }
    uint32_t getLvExpParam3() const { return m_row.lvExpParam3; }
    uint32_t getBaseUpgradeValue() const { return m_row.baseUpgradeValue; }
    uint32_t getUpgradeParam() const { return m_row.upgradeParam; }
    uint32_t getHeroCostParam(uint32_t quality) const { return entryAt(m_row.heroCostParam, quality); }
    uint32_t getBaseExpAward() const { return m_row.baseExpAward; }
    uint32_t getExpAwardParam() const { return m_row.expAwardParam; }
    uint32_t getHeroExpParam(uint32_t rank) const { return entryAt(m_row.heroExpParam, rank); }
    uint32_t getBaseSoulAward() const { return m_row.baseSoulAward; }
    uint32_t getSoulAwardParam() const { return m_row.soulAwardParam; }
    uint32_t getHeroSoulParam(uint32_t rank) const { return entryAt(m_row.heroSoulParam, rank); }
    uint32_t getBaseCoinAward() const { return m_row.baseCoinAward; }
    uint32_t getCoinAwardParam() const { return m_row.coinAwardParam; }
    uint32_t getHeroCoinParam(uint32_t rank) const { return entryAt(m_row.heroCoinParam, rank); }
    uint32_t getFragDecompParam() const { return m_row.fragDecompParam; }
    uint32_t getHeroFragParam(uint32_t rank) const { return entryAt(m_row.heroFragParam, rank); }

    uint32_t getHurtAddition(uint32_t attackerType, uint32_t victimType) const;
    static const std::string& getCardBgName(uint32_t quality);
    // The experience cards of the swallow screen, and the coin cards of the sell screen.
    static const IdList& getExpHeroResId();
    static const IdList& getSellHeroResId();

    HeroQualityLv getQualityExceedLv(uint32_t quality, uint32_t exceedLv) const;
    uint32_t getQualityExceedLvCount() const;
    uint32_t getQualityExceedLead(uint32_t quality, uint32_t exceedLv) const;
    uint32_t getQualityExceedData(uint32_t quality, uint32_t exceedLv) const;
    // Returns 1 at the top rank, leaving the outputs alone; else 0.
    int getNextQualityExceedLv(uint32_t quality, uint32_t exceedLv, HeroQuality& nextQuality, uint32_t& nextLv) const;

    // The experience from level lv to the next.
    int getHeroUpgradeExp(int lv) const;
    int getHeroUpgradeToExp(uint32_t from, uint32_t to) const;
    // The levels gained, without any cap; restExp is what remains in the level reached.
    uint32_t getHeroUpgradeToLV(uint32_t lv, uint32_t curExp, uint32_t addExp, uint32_t& restExp) const;
    uint32_t getHeroUpgradeToLV(const Hero* hero, uint32_t addExp, uint32_t& restExp) const;
    int getHeroUpgradeCoin(int exp) const;

    // What a hero gives when it is swallowed, refined, sold or decomposed.
    int getHeroAbsorbExp(uint32_t heroResId, uint32_t quality, uint32_t exceedLv, uint32_t lv) const;
    int getHeroAbsorbExp(const Hero* hero) const;
    int getHeroAbsorbSoul(uint32_t quality, uint32_t exceedLv, uint32_t lv) const;
    int getHeroAbsorbSoul(const Hero* hero) const;
    int getHeroSellCoin(uint32_t heroResId, uint32_t quality, uint32_t exceedLv, uint32_t lv) const;
    int getHeroSellCoin(const Hero* hero) const;
    int getDecompFragCount(uint32_t heroResId, uint32_t quality, uint32_t exceedLv) const;
    int getDecompFragCount(const Hero* hero) const;

    int getRefinSoulCount(uint32_t heroResId, uint32_t quality) const;
    int getRefinSoulCount(const Fragment* frag) const;
    int getCompCoinCount(uint32_t fragCount) const;
    int getCompCoinCount(const Fragment* frag) const;
    uint32_t getSoulFromFlagment(uint32_t heroResId, uint32_t quality, uint32_t count) const;
    uint32_t getRefineryGold(uint32_t count) const;

    // Life and attack grow with level and rank, the four ratings with rank alone.
    uint32_t MajorAttribute(uint32_t quality, uint32_t exceedLv, uint32_t lv, uint32_t value) const;
    uint32_t MajorAttribute(const Hero* hero, uint32_t value, int lvOffset = 0) const;
    uint32_t MinorAttribute(uint32_t quality, uint32_t exceedLv, uint32_t value) const;
    uint32_t MinorAttribute(const Hero* hero, uint32_t value, int lvOffset = 0) const;

    // From the hero's base properties and the fight power of each worn piece.
    int getHeroFightPower(const std::array<uint32_t, kHeroPropertyCount>& baseValues,
                          const std::array<uint32_t, kEquipPosCount>& equPowers) const;
    int getHeroFightPower(const Hero* hero) const;

private:
    Row m_row;
};
