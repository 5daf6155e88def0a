// The list of the player's fragment stacks, each with a tick and a count to refine. Confirming sends the ticked ones
// as the form (kTagChipRefiBackpack, 0, kFormResult, 1, const std::vector<Fragment>*).
#pragma once

#include <vector>

#include "model/item/Fragment.h"
#include "ui/common/list/BackpackBase.h"
#include "ui/common/widget/RZStepSlider.h"
#include "ui/hero/collection/SampleHeroes.h"

class ChoiceBar;
class RZLabelPannel;
class RZPannelFrame;

class ChipRefiBackpack : public BackpackBase {
public:
    static ChipRefiBackpack* create(const std::vector<Fragment>& chosen) {
        return stage::initialized(new ChipRefiBackpack(chosen));
    }

    bool init() override;
    void initListView(int page) override;
    std::vector<Fragment> getChoice() const;

private:
    explicit ChipRefiBackpack(const std::vector<Fragment>& chosen);

    void addBottomBar();
    stage::Widget* makeRow(int index);
    void addCountChooser(stage::Node* row, STEPSLIDER& entry, RZPannelFrame* soulPanel);
    void updateDisplay();
    void confirm() const;

    ChoiceBar* m_bar = nullptr;
    RZLabelPannel* m_countPannel = nullptr;
    RZLabelPannel* m_soulPannel = nullptr;
    // One for each stack: `id` is its kind, `extra` its quality and `flag` its tick. The rows point into it.
    std::vector<STEPSLIDER> m_fragSliders;
    SampleHeroes m_samples;
};
