// The weapon screen's evolution pane: the present form beside the next, and the price of the step.
#pragma once

#include <vector>

#include "stage/widget/Layout.h"

class RZLabelPannel;
class SancAni;
class SancRes;

class SancEvolutionLayer : public stage::Layout {
public:
    // Null when the hero has no weapon.
    static SancEvolutionLayer* create(uint32_t heroId) { return stage::create<SancEvolutionLayer>(heroId); }

    using Layout::init;
    bool init(uint32_t heroId);

    // The next form's crystal flies to the middle, bursts and returns; then the pane shows the new state.
    void evoluAni();
    // Shows the weapon as the model now holds it; a flight under way goes with the old picture.
    void refresh() { layerInit(); }

private:
    bool layerInit();
    void addForms(uint32_t period, bool lastForm);
    // Returns the height at which the rows end.
    float addColumn(const SancRes& res, uint32_t lv, uint32_t period, float left);
    void addBacking(float bottom);
    void addPrice(uint32_t period, bool lastForm);
    void addLastFormNote();

    void btTouchEvent() const;
    void moveMidCallBack();
    void effEndCallBack();

    uint32_t m_heroId = 0;
    stage::Vec2 m_midPoint;
    stage::Vec2 m_rightPoint;
    std::vector<RZLabelPannel*> m_labelPanels;
    SancAni* m_curFormAni = nullptr;
    SancAni* m_nextFormAni = nullptr;
};
