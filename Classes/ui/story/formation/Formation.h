#pragma once

#include <vector>

#include "stage/scene/Layer.h"

// A fixed table of team layouts, each a list of grid cells as (column, row). It draws nothing.
class Formation : public stage::Layer {
public:
    using Layout = std::vector<stage::Vec2>;
    enum FormationType : uint32_t {};

    static Formation* create() { return stage::create<Formation>(); }

    // Appends the six layouts.
    void initAllFormations();
    void setTeamFormation(FormationType /*type*/) {}

private:
    std::vector<Layout> m_layouts;
};
