// One recharge offer.
#pragma once

#include "config/pool/BaseRes.h"

// Holds one offer, built from a complete Row or from an id alone and then filled through the
// setters. The id has no setter, so the copy in the Row and the one in the base class stay equal.
// Price, diamonds and type are stored as given, without any check.
class RechargeRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string imageName;
        std::string description;
        uint32_t price = 0;
        uint32_t diamondNum = 0;
        uint32_t type = 0;
    };

    explicit RechargeRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    // Leaves the other fields at their defaults, empty text and 0, until they are set.
    explicit RechargeRes(uint32_t resId) : RechargeRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getImageName() const { return m_row.imageName; }
    const std::string& getDescription() const { return m_row.description; }
    uint32_t getPrice() const { return m_row.price; }
    uint32_t getDiamondNum() const { return m_row.diamondNum; }
    uint32_t getType() const { return m_row.type; }

    void setName(const std::string& name) { m_row.name = name; }
    void setImageName(const std::string& imageName) { m_row.imageName = imageName; }
    void setDescription(const std::string& description) { m_row.description = description; }
    void setPrice(uint32_t price) { m_row.price = price; }
    void setDiamondNum(uint32_t diamondNum) { m_row.diamondNum = diamondNum; }
    void setType(uint32_t type) { m_row.type = type; }

private:
    Row m_row;
};
