// The list of the heroes that may be sold, with their ticks and what those would fetch.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class ChoiceBar;
class RZLabelPannel;

namespace stage {
class CheckBox;
}

class HeroSellBackpack : public BackpackBase {
public:
    static HeroSellBackpack* create() { return stage::create<HeroSellBackpack>(); }

    bool init() override;
    void initListView(int page) override;

    // Sells the ticked heroes without a further question.
    void include4LVHero();
    uint32_t getCoinSun() const { return m_coinSum; }
    // Takes out a hero who is now protected (`kSubHeroProtected`), or puts back one who no longer is.
    void freshView(uint32_t heroId, uint32_t action);
    // Lists the player's heroes afresh at the same place, keeping the ticks of those still listed.
    void refresh();

private:
    void listHeroes();
    // Keeps the player's place in the list.
    void showList();
    void addBottomBar();
    stage::Widget* makeRow(int index);
    void setTicked(uint32_t heroId, bool ticked);
    void tickFodderOrNone();
    void confirm();
    void freshInfo();

    ChoiceBar* m_bar = nullptr;
    RZLabelPannel* m_countPannel = nullptr;
    RZLabelPannel* m_coinPannel = nullptr;
    std::vector<uint32_t> m_heroList;
    std::set<uint32_t> m_ticked;
    // Of the page shown.
    std::map<uint32_t, stage::CheckBox*> m_checkBoxes;
    std::ptrdiff_t m_removedIndex = 0;
    uint32_t m_coinSum = 0;
};
