// What the arena's views have in common.
#pragma once

#include <string>

#include "ui/common/layout/Builders.h"

namespace arena {

inline constexpr float kMiddle = kit::kDesignWidth / 2;
inline constexpr const char* kTabLine = "UIPVP/lianjiexian.png";

// The consumable that stands in for goods and opponents. Both texts are empty when it is not configured.
struct SampleItem {
    std::string name;
    std::string image;
};
SampleItem getSampleItem();

// A framed picture at the left edge of a row or a cell; gives the frame.
stage::Node* addFramedArt(stage::Node* parent, const std::string& image);

// A tab inside a view, standing on its place.
stage::Button* addSubTab(stage::Node* parent, stage::Vec2 foot, kit::TapHandler onTap);
// The chosen tab is the one that is not selectable.
void setSubTab(stage::Button* tab, bool selectable, const std::string& caption);

}  // namespace arena
