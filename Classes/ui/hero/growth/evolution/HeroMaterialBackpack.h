// The list of heroes that an evolution could consume. Once enough are ticked, the others are covered.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class RZLabelPannel;

namespace stage {
class CheckBox;
}

class HeroMaterialBackpack : public BackpackBase {
public:
    using Selection = std::map<uint32_t, bool>;

    static HeroMaterialBackpack* create(uint32_t neededCount, const Selection& selection) {
        return stage::initialized(new HeroMaterialBackpack(neededCount, selection));
    }
    HeroMaterialBackpack(uint32_t neededCount, Selection selection);

    bool init() override;
    void initListView(int page) override;

    // The reference points into this list, so a caller that is about to replace the list has to
    // copy the map or finish reading it first.
    const Selection& getSelection() const { return m_selection; }

private:
    struct Cell {
        uint32_t heroId;
        stage::CheckBox* tickBox;
        stage::Node* cover;
    };

    stage::Widget* makeRow(int index);
    void selectedEvent(uint32_t heroId, bool ticked);
    void updateList();
    void comfirmTouchEvent();

    uint32_t m_neededCount;
    // Keyed by hero id. The value tells whether the hero is ticked, so an entry with false is a
    // candidate left unticked, not a missing one: {7: true, 8: false} offers two heroes and ticks
    // one.
    Selection m_selection;
    std::vector<uint32_t> m_candidates;
    // Those of the shown page.
    std::vector<Cell> m_cells;
    RZLabelPannel* m_counter = nullptr;
    float m_barHeight = 0;
};
