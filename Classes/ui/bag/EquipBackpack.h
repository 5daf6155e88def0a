// The bag's list of equipment, from which a piece is looked at or taken to the forge.
#pragma once

#include <cstdint>

#include "ui/common/list/BackpackBase.h"

class EquipBackpack : public BackpackBase {
public:
    static EquipBackpack* create() { return stage::create<EquipBackpack>(); }

    bool init() override;
    void initListView(int page) override;

private:
    stage::Widget* makeRow(uint32_t equId, int place);
    // The lesson that follows the opening of the forge.
    void setLock();

    uint32_t m_firstForgeable = 0;
};
