#pragma once

// The captain chooser's list: the squad, then everybody who could take the captain's place in it.
#include <vector>

#include "ui/common/list/BackpackBase.h"

class SelectCaptainBackpack : public BackpackBase {
public:
    static SelectCaptainBackpack* create() { return stage::create<SelectCaptainBackpack>(); }
    bool init() override;
    void initListView(int page) override;

private:
    stage::Widget* makeRow(int index) const;

    std::vector<uint32_t> m_heroIds;
    // The most leadership that a captain from outside may need.
    int m_affordableLead = 0;
};
