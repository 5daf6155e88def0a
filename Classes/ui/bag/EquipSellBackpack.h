// The pieces that may be sold, to be ticked, over a strip with what the ticked ones fetch. Ticks survive page turns.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class EquipSellBackpack : public BackpackBase {
public:
    static EquipSellBackpack* create() { return stage::create<EquipSellBackpack>(); }

    bool init() override;
    void initListView(int page) override;

    // Lists the player's pieces afresh, and unticks those that can no longer be sold.
    void refresh();
    void sendSellMsg() const;
    // Applies a sale that the server has confirmed with the new coin total.
    void removeEquip(uint32_t coinSum);

private:
    void addSummary();
    void showSummary();
    stage::Widget* makeRow(uint32_t equId, int place);
    void selectedEvent(uint32_t equId, bool selected);
    void sellTouchEvent() const;
    uint32_t getGoldTotal() const;

    std::vector<uint32_t> m_sellable;
    std::set<uint32_t> m_selection;
    stage::Label* m_countLabel = nullptr;
    stage::Label* m_goldLabel = nullptr;
};
