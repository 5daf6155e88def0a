// One slot of the prize wheel.
#pragma once

#include "config/pool/BaseRes.h"

class RotaryTableRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string image;
        std::string name;  // sent in a resource update, but the table has no column for it
        uint32_t itemType = 0;
    };

    explicit RotaryTableRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    explicit RotaryTableRes(uint32_t resId) : RotaryTableRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    const std::string& getImage() const { return m_row.image; }
    const std::string& getName() const { return m_row.name; }
    uint32_t getItemType() const { return m_row.itemType; }

    void setImage(const std::string& image) { m_row.image = image; }
    void setName(const std::string& name) { m_row.name = name; }
    void setItemType(uint32_t itemType) { m_row.itemType = itemType; }

private:
    Row m_row;
};
