// The list of heroes that an upgrade may swallow. It sums up the experience of the ticked ones, and locks the others
// once that is enough for the level cap.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class RZLabelPannel;

namespace stage {
class Button;
class CheckBox;
}  // namespace stage

class HeroSwallowBackpack : public BackpackBase {
public:
    using IdList = std::vector<uint32_t>;

    // The hero being upgraded, then the materials chosen so far.
    static HeroSwallowBackpack* create(const IdList& ids) { return stage::initialized(new HeroSwallowBackpack(ids)); }
    explicit HeroSwallowBackpack(const IdList& ids);

    bool init() override;
    void initListView(int page) override;

    // In ascending order.
    IdList getSelectList() const { return {m_chosen.begin(), m_chosen.end()}; }

private:
    struct Cell {
        uint32_t heroId;
        stage::CheckBox* tickBox;
        // The cover, the remark and the padlock.
        std::vector<stage::Node*> lockMarks;
    };

    void addBottomBar();
    stage::Widget* makeRow(int index);
    void selectedEvent(uint32_t heroId, bool ticked);
    void freshItem();
    void comfirmTouchEvent();
    void setGuide();

    uint32_t m_targetHeroId;
    IdList m_heroList;
    std::set<uint32_t> m_chosen;
    uint32_t m_needExp = 0;
    // Those of the shown page.
    std::vector<Cell> m_cells;
    RZLabelPannel* m_countPannel = nullptr;
    RZLabelPannel* m_expPannel = nullptr;
    stage::Button* m_confirmButton = nullptr;
    float m_barHeight = 0;
};
