// How a list reports a choice to the screen that owns it.
#pragma once

#include <cstdint>

class WidgetNotify {
public:
    // The index is a row or an item's id, depending on what happened. Returns 1 when handled.
    virtual int updateWidget(uint32_t what, uint32_t index, uint32_t arg, const void* data) = 0;

protected:
    ~WidgetNotify() = default;
};
