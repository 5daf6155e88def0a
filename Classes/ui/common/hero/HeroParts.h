// The pieces that the rows of the hero lists are made of. An id that names no hero leaves each of them empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/scene/Sprite.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Place.h"
#include "ui/common/panel/RZPannelFrame.h"

namespace kit {

// The name, followed by "+2" at exceed level 2.
std::string getHeroTitle(uint32_t heroId);

// The hero's icon in its frame, which is a button.
stage::Button* addHeroHead(stage::Node* parent, uint32_t heroId, const Place& place, std::function<void()> onTap = {});
// The padlock of a protected hero, in the head's top right corner.
stage::Sprite* addProtectionLock(stage::Node* head);
// The text starts a tenth of the way in.
stage::Sprite* addNamePlate(stage::Node* parent, const std::string& name, const Place& place, float fontSize = 20);
// The picture for a `GMPlayer::HeroLineType`; empty outside the squad.
const char* getLineupMark(uint32_t lineType);
// Captain, team member or bench; empty for a hero outside the squad.
stage::Sprite* addLineupMark(stage::Node* parent, uint32_t heroId, const Place& place);

// A caption picture and a value on its plate, placed by the bottom left corner unless the place says otherwise.
RZPannelFrame* addValuePanel(stage::Node* parent, const std::string& caption, const std::string& value,
                             const Place& place,
                             const std::string& plate = "UIHeroRes/yingxiongjiemian_shengmingongjikuang.png",
                             int gap = 7);

}  // namespace kit
