// The hero bag's list of fragments, headed by the universal ones. A tap on a stack that is enough for its hero asks
// whether to compose him, and the box carries the order that it names; the hero bag hears the answer.
#pragma once

#include <string>
#include <vector>

#include "model/item/Fragment.h"
#include "ui/common/list/BackpackBase.h"
#include "ui/hero/collection/SampleHeroes.h"

namespace stage {
class Label;
}

class HeroChipBackpack : public BackpackBase {
public:
    static HeroChipBackpack* create() { return stage::create<HeroChipBackpack>(); }

    bool init() override;
    void initListView(int page) override;

    // Lists the stacks afresh on the same page.
    void refresh();

private:
    void readFragments();
    void addHeader();
    std::string getUniversalText() const;
    stage::Widget* makeRow(int index);
    void composeTouchEvent(const Fragment& stack);
    void univerCheckboxEvent(bool ticked) { m_preferUniversal = ticked; }

    std::vector<Fragment> m_stacks;
    uint32_t m_universalCount = 0;
    stage::Label* m_universalLabel = nullptr;
    bool m_preferUniversal = false;
    SampleHeroes m_samples;
};
