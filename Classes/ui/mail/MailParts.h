#pragma once

// What the two mail lists share.

#include <cstdint>
#include <string>

#include "ui/common/layout/Place.h"

namespace stage {
class Label;
class ListView;
}  // namespace stage

namespace mail {

inline constexpr const char* kRowPicture = "UIGeneral/tongyonglang_N.png";
inline constexpr const char* kSystemSender = "系统";
inline constexpr uint32_t kMinutesPerHour = 60;
inline constexpr uint32_t kMinutesPerDay = 24 * kMinutesPerHour;

// Whole minutes, hours or days, whichever is the largest to fit.
std::string describeDuration(uint32_t minutes);

// The list with its count badge, such as "系统邮件：2/30", and the hint that stands in for an empty one.
stage::ListView* addList(stage::Node* pane, const char* boxName, int count, int capacity, const std::string& emptyHint);
stage::Label* addOutlinedLabel(stage::Node* parent, const std::string& text, float fontSize, float outline,
                               const kit::Place& place);
// The line of small print in the lower half of a row.
void addNote(stage::Node* row, const std::string& text, float frameWidth, float y);

}  // namespace mail
