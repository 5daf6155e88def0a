// One story of the campaign and its sections in play order.
#pragma once

#include "config/pool/BaseRes.h"

class StoryRes : public BaseRes {
public:
    using StoryType = ::StoryType;

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        // The order matters: index 0 is the section played first.
        IdList sectionList;
    };

    // The list is pushed from m_row, since row has already given it up to the move.
    explicit StoryRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.sectionList); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    const IdList& getSectionList() const { return m_row.sectionList; }

    uint32_t getSectionCount() const { return static_cast<uint32_t>(m_row.sectionList.size()); }
    // The index runs from 0 to getSectionCount() - 1; it is a place in the story, not a section's
    // id.
    uint32_t getSectionResId(uint32_t index) const { return entryAt(m_row.sectionList, index); }
    // Defined in the source file, which spares this header the include of StoryResCfg.h.
    uint32_t getAllStarCount() const;

private:
    Row m_row;
};
