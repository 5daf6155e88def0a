// The pictures behind a battle.
#pragma once

#include "config/pool/BaseRes.h"

class SceneRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t horizontalCount = 0;
        uint32_t verticalCount = 0;
        std::vector<std::string> imageName;
    };

    // The pictures are known by file name and not by id, hence pushCallString. It reads m_row,
    // because the names have been moved out of row by then.
    explicit SceneRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallString(m_row.imageName); }
    const Row& row() const { return m_row; }

    // The counts are stored as given and not compared with the number of names.
    uint32_t getHorizontalCount() const { return m_row.horizontalCount; }
    uint32_t getVerticalCount() const { return m_row.verticalCount; }
    const std::vector<std::string>& getImageName() const { return m_row.imageName; }

private:
    Row m_row;
};
