// A consumable, or a counter held as one, such as a currency.
#pragma once

#include "config/pool/BaseRes.h"

class ConsumeRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string imageName;
        PropsType consumeType{};
        uint32_t isPack = 0;    // 1: listed in the props bag
        uint32_t isBeUsed = 0;  // 1: the props bag offers to use it
        uint32_t seqNum = 0;
        std::string description;
    };

    explicit ConsumeRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallString(m_row.imageName); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getImageName() const { return m_row.imageName; }
    PropsType getConsumeType() const { return m_row.consumeType; }
    uint32_t getIsPack() const { return m_row.isPack; }
    uint32_t getIsBeUsed() const { return m_row.isBeUsed; }
    uint32_t getSeqNum() const { return m_row.seqNum; }
    const std::string& getDescription() const { return m_row.description; }

private:
    Row m_row;
};
