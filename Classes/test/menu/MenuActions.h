#pragma once

// The buttons of the developer's menu, and what each does.
#include <vector>

#include "stage/base/Geometry.h"

namespace devmenu {

struct Entry {
    const char* caption;
    int number;
    // Null for a button that only logs its number.
    void (*action)() = nullptr;
};

struct Column {
    stage::Vec2 position;
    std::vector<Entry> entries;
};

const std::vector<Column>& getColumns();

}  // namespace devmenu
