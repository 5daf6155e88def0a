// What the upgrade and evolution screens and their three hero lists have in common.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListRow.h"
#include "ui/common/list/TickRow.h"

namespace growth {

inline constexpr const char* kLifeMark = "UIHeroRes/shengjijiemian_shengmin.png";
inline constexpr const char* kAttackMark = "UIHeroRes/shengjijiemian_gongji.png";
inline constexpr const char* kLevelMark = "UIHeroRes/chakanshuxingjiemian_dengji.png";
inline constexpr const char* kLeadMark = "UIHeroRes/jinhuajiemian_xuanzeyingxiong_lingdaoli.png";
inline constexpr const char* kChooseHeroTitle = "UIHeroRes/jinhuajiemian_xuanzeyingxiong_xuanzeyingxiongbiaoti.png";

// Where a list lies in its screen, and how high its page is over a bottom bar.
inline constexpr stage::Vec2 kListOrigin{0, 139};
inline constexpr float kPageHeight = 755;
inline constexpr float kRowMargin = 5;
inline constexpr float kConfirmButtonX = 653;
// The lesson's holes over a general button take less than its picture.
inline constexpr stage::Size kButtonHitSize{135, 50};
inline constexpr const char* kButtonStencil = "UIGeneral/tongyonganniu1_N.png";

// Such as "2/3".
std::string formatFraction(size_t part, size_t whole);

struct RowValue {
    const char* mark;
    std::string text;
};
// Head, name, life, attack and one more value. The head takes its own taps, with or without a handler.
ListRow* makeHeroRow(uint32_t heroId, int place, const RowValue& lastValue, kit::TapHandler onTap,
                     kit::TapHandler onHeadTap = {});
// The same on a row that a tap ticks.
kit::TickRow makeHeroTickRow(uint32_t heroId, int place, const RowValue& lastValue, bool ticked,
                             std::function<void(bool ticked)> onChange, kit::TapHandler onHeadTap = {});
// A remark beside the name, over the last value.
stage::Label* addRowRemark(ListRow* row, const std::string& text, const stage::Color3& color);
// A veil that keeps every touch from the row while it is visible.
stage::Widget* addRowCover(ListRow* row, const std::string& picture);

}  // namespace growth
