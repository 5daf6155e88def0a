// What the lists of the hero bag, the sell screen and the alchemy room have in common.
#pragma once

#include <string>

#include "config/GameEnums.h"
#include "ui/common/layout/Builders.h"

class Hero;

namespace collection {

inline constexpr const char* kTabStrip = "UIHeroRes/caidangtongyonglan.png";
inline constexpr const char* kHeroRow = "UICommonFile/tongyonglang_N.png";
inline constexpr const char* kHeroRowPressed = "UICommonFile/tongyonglang_S.png";
inline constexpr const char* kFragmentRow = "UIGeneral/tongyonglang_N.png";
inline constexpr const char* kFragmentRowPressed = "UIGeneral/tongyonglang_S.png";
inline constexpr const char* kSoulIcon = "UIHeroRes/lianhuayingxiong_xuanzeyingxiong_kahun.png";

inline constexpr float kRowMargin = 5;
inline constexpr float kHeadWidth = 120;

// At a row's left end, over its plates.
kit::Place getHeadPlace();
// In a row's upper half, tucked under the head.
kit::Place getNamePlace();
// The places of the values in a row's lower half, from the left.
kit::Place getValuePlace(int column);

// A head whose tap opens the hero's details.
stage::Button* addHead(stage::Node* row, uint32_t heroId);
// The first two values. An empty plate leaves the numbers bare.
void addLifeAndAttack(stage::Node* row, const Hero& hero,
                      const std::string& plate = "UIHeroRes/yingxiongjiemian_shengmingongjikuang.png");

// A name over two lines of text, the first of them on a strip.
void addThreeLines(stage::Node* row, const std::string& name, const std::string& middle, const std::string& bottom);

// The hero's icon under the frame that marks a fragment.
stage::Sprite* makeFragmentIcon(uint32_t resId, HeroQuality quality);
// A head whose tap opens the details of the sample hero, if there is one.
void addFragmentHead(stage::Node* row, const std::string& frame, uint32_t resId, HeroQuality quality,
                     uint32_t sampleHeroId);

}  // namespace collection
