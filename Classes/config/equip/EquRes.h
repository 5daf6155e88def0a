// One kind of equipment.
#pragma once

#include "config/pool/BaseRes.h"

// Describes a kind of equipment, not a piece that someone owns, so it has no level. EquResCfg
// reads it to decide who may wear a piece and what the piece gives when absorbed.
class EquRes : public BaseRes {
public:
    // Wearable is 0, so a row whose equRace is never set counts as wearable.
    enum EquRace : uint32_t { kRaceWearable, kRaceMaterial };

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        EquipPos type{};
        EquQuality quality{};
        std::string imageName;
        // EquResCfg::getAbsorbExp adds this whole, scaled by neither quality nor level; only a
        // piece at level 0 goes without it.
        uint32_t expParam = 0;
        uint32_t fightPower = 0;
        uint32_t baseProValue = 0;
        EquRace equRace{};
        uint32_t synthCount = 0;  // the fragments that make one piece
        uint32_t seqNum = 0;
    };

    explicit EquRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallString(m_row.imageName); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    EquipPos getType() const { return m_row.type; }
    EquQuality getQuality() const { return m_row.quality; }
    const std::string& getImageName() const { return m_row.imageName; }
    uint32_t getExpParam() const { return m_row.expParam; }
    uint32_t getFightPower() const { return m_row.fightPower; }
    uint32_t getBaseProvalue() const { return m_row.baseProValue; }
    EquRace getEquRace() const { return m_row.equRace; }
    uint32_t getSynthCount() const { return m_row.synthCount; }
    uint32_t getSeqNum() const { return m_row.seqNum; }

private:
    Row m_row;
};
