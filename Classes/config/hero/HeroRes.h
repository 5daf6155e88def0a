// One kind of hero: names, pictures, base attributes, skills and weapon.
#pragma once

#include "config/pool/BaseRes.h"

// Describes the kind, not an owned card: quality is passed in by the caller wherever an answer
// depends on it, and the row stays as constructed.
class HeroRes : public BaseRes {
public:
    // Both enums start at 0, so a Row left at its defaults is a fighter that can evolve.
    enum HeroType : uint32_t { kHeroFighter, kHeroMaterial };
    enum HeroEvolveType : uint32_t { kEvolvable, kNotEvolvable };
    // Sizes relationId. A list that uses all four places has no closing 0, and getRelationCount
    // allows for that.
    static constexpr size_t kMaxRelations = 4;

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        // Indexed by quality, as are evolveResId and cardName.
        std::array<std::string, kQualityCount> iconName{};
        std::array<uint32_t, kSkillSlotCount> skillId{};
        uint32_t baseHp = 0;
        uint32_t baseAttack = 0;
        uint32_t baseCrit = 0;
        uint32_t baseTenacity = 0;
        uint32_t baseHit = 0;
        uint32_t baseMiss = 0;
        // The fragments for one blue and one purple card. They also divide the soul value in
        // HeroResCfg::getRefinSoulCount, which gives 0 when the number is 0.
        uint32_t blueFragment = 0;
        uint32_t purpleFragment = 0;
        uint32_t sancResId = 0;
        std::array<uint32_t, kQualityCount> evolveResId{};  // the kind whose cards an evolution asks for
        std::array<uint32_t, kMaxRelations> relationId{};   // a 0 ends the list
        std::array<std::string, kQualityCount> cardName{};
        // The flat experience that HeroResCfg::getHeroAbsorbExp adds to the part that depends on
        // level and rank. coinParam does the same for getHeroSellCoin.
        uint32_t expParam = 0;
        uint32_t coinParam = 0;
        uint32_t normalSkillId = 0;
        uint32_t fightPower = 0;
        // Also the index of the badge that getCardCharactor returns.
        HeroAtkType hurtType{};
        HeroType heroType{};
        HeroEvolveType heroEvolveType{};
    };

    explicit HeroRes(Row row);
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    const std::string& getIconName(uint32_t quality) const { return entryAt(m_row.iconName, quality); }
    uint32_t getSkillId(uint32_t slot) const { return entryAt(m_row.skillId, slot); }
    uint32_t getBaseHp() const { return m_row.baseHp; }
    uint32_t getBaseAttack() const { return m_row.baseAttack; }
    uint32_t getBaseCrit() const { return m_row.baseCrit; }
    uint32_t getBaseTenacity() const { return m_row.baseTenacity; }
    uint32_t getBaseHit() const { return m_row.baseHit; }
    uint32_t getBaseMiss() const { return m_row.baseMiss; }
    uint32_t getBlueFragment() const { return m_row.blueFragment; }
    uint32_t getPurpleFragment() const { return m_row.purpleFragment; }
    uint32_t getSancResId() const { return m_row.sancResId; }
    // HeroEvolveCfg::decomposeType takes the kind of the consumed cards from here when its type is
    // in the run from 6 to 9.
    uint32_t getEvolveResId(uint32_t quality) const { return entryAt(m_row.evolveResId, quality); }
    // Meaningful for an index below getRelationCount; the entry that ends the list reads as 0.
    uint32_t getRelationId(uint32_t index) const { return entryAt(m_row.relationId, index); }
    const std::string& getCardName(uint32_t quality) const { return entryAt(m_row.cardName, quality); }
    uint32_t getExpParam() const { return m_row.expParam; }
    uint32_t getCoinParam() const { return m_row.coinParam; }
    uint32_t getNormalSkillId() const { return m_row.normalSkillId; }
    uint32_t getFightPower() const { return m_row.fightPower; }
    HeroAtkType getHurtType() const { return m_row.hurtType; }
    HeroType getHeroType() const { return m_row.heroType; }
    HeroEvolveType getHeroEvolveType() const { return m_row.heroEvolveType; }

    int getRelationCount() const;
    // The fragments that make one card: 0 unless blue or purple.
    uint32_t getSynthFragCount(uint32_t quality) const;
    // Needs no hero, because the background depends on quality alone; the table is kept in
    // HeroResCfg.
    static const std::string& getCardQuaBG(uint32_t quality);
    // The badge of the hero's attack type.
    const std::string& getCardCharactor() const;

private:
    Row m_row;
};
