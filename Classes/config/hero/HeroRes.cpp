/*
 * Registers the ids and pictures that a hero kind refers to, and answers the lookups that take
 * more than reading a field.
 */
#include "config/hero/HeroRes.h"

#include <algorithm>

#include "config/hero/HeroResCfg.h"

HeroRes::HeroRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
    pushCallId(m_row.sancResId);
    pushCallId(m_row.normalSkillId);
    for (const uint32_t skillId : m_row.skillId) pushCallId(skillId);
    for (size_t quality = 0; quality < kQualityCount; ++quality) {
        pushCallString(m_row.iconName[quality]);
        pushCallString(m_row.cardName[quality]);
    }
}

int HeroRes::getRelationCount() const {
    // Entries after the first 0 do not count: {5, 9, 0, 7} gives 2. A list without a 0 gives its
    // full length, 4.
    return static_cast<int>(std::ranges::find(m_row.relationId, 0u) - m_row.relationId.begin());
}

uint32_t HeroRes::getSynthFragCount(uint32_t quality) const {
    if (quality == kQualityBlue) return m_row.blueFragment;
    return quality == kQualityPurple ? m_row.purpleFragment : 0;
}

const std::string& HeroRes::getCardQuaBG(uint32_t quality) {
    return HeroResCfg::getCardBgName(quality);
}

const std::string& HeroRes::getCardCharactor() const {
    // The order must follow the values of HeroAtkType, which index it. Static, since a reference
    // to an entry is returned.
    static const std::array<std::string, kAtkTypeCount> kBadges{"UIHeroRes/wu.png", "UIHeroRes/yuan.png",
                                                                "UIHeroRes/fa.png", "UIHeroRes/ye.png"};
    return entryAt(kBadges, m_row.hurtType);
}
