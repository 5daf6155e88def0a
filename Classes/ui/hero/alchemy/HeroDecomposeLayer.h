// The alchemy room's list of the blue and purple heroes that can be decomposed, the richest yield first.
#pragma once

#include <vector>

#include "ui/common/list/BackpackBase.h"

class HeroDecomposeLayer : public BackpackBase {
public:
    static HeroDecomposeLayer* create() { return stage::create<HeroDecomposeLayer>(); }
    static bool sortDecomposeOnCount(uint32_t heroA, uint32_t heroB);

    bool init() override;
    void initListView(int page) override;
    // Lists the heroes afresh, keeping the player's place.
    void refresh();

    // The box that confirms a decomposition has the hero's id as its own, which any other box's id could equal. So it
    // also carries a mark of its own as its data.
    static bool isOwnQuestion(const void* boxData);

private:
    void listHeroes();
    stage::Widget* makeRow(int index);

    std::vector<uint32_t> m_decomposeList;
};
