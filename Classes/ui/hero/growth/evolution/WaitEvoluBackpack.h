// The list of heroes that have an evolution ahead of them, each marked as ready or not. A tap picks one.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class WaitEvoluBackpack : public BackpackBase {
public:
    static WaitEvoluBackpack* create(const std::vector<uint32_t>& heroIds) {
        return stage::initialized(new WaitEvoluBackpack(heroIds));
    }
    explicit WaitEvoluBackpack(std::vector<uint32_t> heroIds) : m_heroList(std::move(heroIds)) {}

    bool init() override;
    void initListView(int page) override;

private:
    stage::Widget* makeRow(int index) const;
    static void cellTouchEvent(uint32_t heroId);

    std::vector<uint32_t> m_heroList;
};
