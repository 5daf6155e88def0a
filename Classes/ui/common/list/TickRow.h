// A row that can be chosen: a tap on it does what a tap on its tick box does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "stage/widget/CheckBox.h"
#include "ui/common/layout/Place.h"
#include "ui/common/list/ListRow.h"

namespace kit {

struct TickRow {
    ListRow* row;
    stage::Widget* body;
    stage::CheckBox* box;
};

// Without a place, the box lies at the row's end, as `addRowTickBox` puts it.
TickRow makeTickRow(const std::string& normal, const std::string& pressed, int place, bool ticked,
                    std::function<void(bool ticked)> onChange, const std::optional<Place>& boxPlace = {});

// Keeps the set of ticked ids in step with a box.
void setTicked(std::set<uint32_t>& ticked, uint32_t id, bool isTicked);

}  // namespace kit
