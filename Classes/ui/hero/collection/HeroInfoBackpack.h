// The hero bag's list of all the player's heroes, each with the ways to its details, its upgrade and its evolution.
#pragma once

#include <vector>

#include "ui/common/list/BackpackBase.h"

class HeroInfoBackpack : public BackpackBase {
public:
    static HeroInfoBackpack* create() { return stage::create<HeroInfoBackpack>(); }

    bool init() override;
    void initListView(int page) override;

    // Reads the heroes again, keeping the player's place.
    void flashView();

private:
    void flushData();
    stage::Widget* makeRow(int index);
    void addGrowthButtons(stage::Node* row, uint32_t heroId);
    void setGuide();

    stage::Label* m_carryLabel = nullptr;
    // Of the page shown, for the tutorial to point at.
    stage::Node* m_firstUpgradeButton = nullptr;
    std::vector<uint32_t> m_heroList;
};
