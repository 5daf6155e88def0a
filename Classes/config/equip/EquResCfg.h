// The equipment rules: limits, and the formulas for strengthening, selling and fight power.
// The forms that take a model object are defined in model/formulas/; the server calls the plain ones.
#pragma once

#include "config/pool/BaseRes.h"

class EquRes;
class Equipment;

class EquResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::array<std::string, kQualityCount> qualityName{};
        std::array<std::string, kEquipPosCount> name{};
        std::array<uint32_t, kQualityCount> minLv{};
        std::array<HeroProperty, kEquipPosCount> basePro{};
        uint32_t strongMinLv = 0;
        std::array<std::string, kAptitudeCount> aptitudeName{};
        uint32_t baptizeMinLv = 0;
        uint32_t baptizeStoneNum = 0;
        std::array<uint32_t, kQualityCount> dataQuality{};
        std::array<uint32_t, kQualityCount> qualityNeedLv{};  // the hero level needed to wear a piece
        std::array<uint32_t, kAptitudeCount> aptitudeBaseData{};
        uint32_t floatArea = 0;
        uint32_t upgradeParam = 0;  // percent of the base value per level
        uint32_t baseAwardExp = 0;
        uint32_t expParam1 = 0;
        uint32_t expParam2 = 0;
        uint32_t expParam3 = 0;
        std::array<uint32_t, kQualityCount> qualityExpParam{};
        uint32_t coinGrowParam = 0;
        uint32_t baseCoin = 0;
        std::array<uint32_t, kQualityCount> qualityCoinParam{};
        uint32_t lvConsumeParam = 0;  // coin per 100 experience
        uint32_t baseConsume = 0;
        std::array<uint32_t, kQualityCount> qualityConsumeParam{};
    };

    explicit EquResCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    const std::string& getQualityName(uint32_t quality) const { return entryAt(m_row.qualityName, quality); }
    const std::string& getName(uint32_t pos) const { return entryAt(m_row.name, pos); }
    uint32_t getMinLv(uint32_t quality) const { return entryAt(m_row.minLv, quality); }
    HeroProperty getBasePro(uint32_t pos) const { return entryAt(m_row.basePro, pos); }
    uint32_t getStrongMinLv() const { return m_row.strongMinLv; }
    const std::string& getAptitudeName(uint32_t aptitude) const { return entryAt(m_row.aptitudeName, aptitude); }
    uint32_t getBaptizeMinLv() const { return m_row.baptizeMinLv; }
    uint32_t getBaptizeStoneNum() const { return m_row.baptizeStoneNum; }
    uint32_t getDataQuality(uint32_t quality) const { return entryAt(m_row.dataQuality, quality); }
    uint32_t getQualityNeedLv(uint32_t quality) const { return entryAt(m_row.qualityNeedLv, quality); }
    uint32_t getAtitudeBaseData(uint32_t aptitude) const { return entryAt(m_row.aptitudeBaseData, aptitude); }
    uint32_t getFloatArea() const { return m_row.floatArea; }
    uint32_t getUpgradeParam() const { return m_row.upgradeParam; }
    uint32_t getBaseAwardExp() const { return m_row.baseAwardExp; }
    uint32_t getExpParam1() const { return m_row.expParam1; }
    uint32_t getExpParam2() const { return m_row.expParam2; }
    uint32_t getExpParam3() const { return m_row.expParam3; }
    uint32_t getQualityExpParam(uint32_t quality) const { return entryAt(m_row.qualityExpParam, quality); }
    uint32_t getCoinGrowParam() const { return m_row.coinGrowParam; }
    uint32_t getBaseCoin() const { return m_row.baseCoin; }
    uint32_t getQualityCoinParam(uint32_t quality) const { return entryAt(m_row.qualityCoinParam, quality); }
    uint32_t getLvConsumeParam() const { return m_row.lvConsumeParam; }
    uint32_t getBaseConsume() const { return m_row.baseConsume; }
    uint32_t getQualityConsumeParam(uint32_t quality) const { return entryAt(m_row.qualityConsumeParam, quality); }

    // The experience pieces that the strengthening screen offers.
    static const IdList& getExpEquResId();

    // Whether a hero of that level can put on a piece of this kind and quality.
    bool isWearableAt(const EquRes& kind, uint32_t quality, uint32_t heroLv) const;

    // The experience from level lv to the next.
    uint32_t getUpgradeExp(uint32_t lv, uint32_t quality) const;
    uint32_t getUpgradeGlod(int exp) const;
    // What strengthening to level lv adds to the base value.
    uint32_t getUpgradeEffect(uint32_t baseValue, uint32_t lv) const;

    // What a piece gives when it is fed to another, or sold.
    uint32_t getAbsorbExp(uint32_t equResId, uint32_t quality, uint32_t lv) const;
    uint32_t getAbsorbExp(const Equipment* piece) const;
    uint32_t getGoldSell(uint32_t quality, uint32_t lv) const;
    uint32_t getGoldSell(const Equipment* piece) const;

    uint32_t getFightPower(const std::array<uint32_t, kHeroPropertyCount>& extraValues, uint32_t baseProType,
                           uint32_t baseValue) const;
    uint32_t getFightPower(const Equipment* piece) const;

private:
    Row m_row;
};
