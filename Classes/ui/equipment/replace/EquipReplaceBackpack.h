// The pieces that may take a hero's slot, in the order given.
#pragma once

#include <vector>

#include "ui/common/list/BackpackBase.h"

class EquipReplaceBackpack : public BackpackBase {
public:
    static EquipReplaceBackpack* create(const std::vector<uint32_t>& candidates) {
        return stage::create<EquipReplaceBackpack>(candidates);
    }

    using BackpackBase::init;
    bool init(const std::vector<uint32_t>& candidates);
    void initListView(int page) override;

    // Drops what the player no longer owns, and shows the page anew.
    void refresh();
    // Lists these instead, on the same page.
    void showFetched(std::vector<uint32_t> candidates);

private:
    // On the player's place in the list.
    void showCandidates();
    static stage::Widget* makeRow(uint32_t equId, int place);
    static void headButtonTouchEvent(uint32_t equId);
    static void equButtonTouchEvent(uint32_t equId);

    std::vector<uint32_t> m_candidates;
};
