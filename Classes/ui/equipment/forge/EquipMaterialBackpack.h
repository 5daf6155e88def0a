// The list of pieces that can be fed, over a strip with the totals of those ticked. Once they would bring the target to
// the player's level, the other rows are covered.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class RZLabelPannel;

class EquipMaterialBackpack : public BackpackBase {
public:
    static EquipMaterialBackpack* create(uint32_t equId, const std::map<uint32_t, bool>& candidates) {
        return stage::create<EquipMaterialBackpack>(equId, candidates);
    }

    using BackpackBase::init;
    bool init(uint32_t equId, const std::map<uint32_t, bool>& candidates);
    void initListView(int page) override;
    std::vector<uint32_t> getTicked() const { return {m_ticked.begin(), m_ticked.end()}; }

private:
    void takeCandidates(const std::map<uint32_t, bool>& candidates);
    void addSummary();
    stage::Widget* makeRow(uint32_t equId, int place);
    void addCover(stage::Node* body, uint32_t equId);
    void flushItem();

    void selectedEvent(uint32_t equId, bool ticked);
    void btnTouchEvent() const;
    static void headTouchEvent(uint32_t equId);

    std::vector<uint32_t> m_rows;
    std::set<uint32_t> m_ticked;
    uint32_t m_neededExp = 0;
    float m_listBottom = 0;
    RZLabelPannel* m_countPanel = nullptr;
    RZLabelPannel* m_expPanel = nullptr;
    // Those of the shown page, by piece.
    std::map<uint32_t, stage::Widget*> m_covers;
};
