// The list of the heroes that may be refined. Confirming sends the ticked ids as the form
// (kTagHeroRefiBackpack, 0, kFormResult, 0, const std::vector<uint32_t>*).
#pragma once

#include <vector>

#include "ui/common/list/BackpackBase.h"

class ChoiceBar;
class RZLabelPannel;

class HeroRefiBackpack : public BackpackBase {
public:
    static HeroRefiBackpack* create(const std::vector<uint32_t>& chosen) {
        return stage::initialized(new HeroRefiBackpack(chosen));
    }

    bool init() override;
    void initListView(int page) override;
    const std::vector<uint32_t>& getChoice() const { return m_selectHeroList; }

private:
    explicit HeroRefiBackpack(std::vector<uint32_t> chosen) : m_selectHeroList(std::move(chosen)) {}

    void listHeroes();
    void addBottomBar();
    stage::Widget* makeRow(int index);
    void setTicked(uint32_t heroId, bool ticked);
    void updateDisplayer();

    ChoiceBar* m_bar = nullptr;
    RZLabelPannel* m_countPannel = nullptr;
    RZLabelPannel* m_soulPannel = nullptr;
    std::vector<uint32_t> m_selectHeroList;
    std::vector<uint32_t> m_heroList;
};
