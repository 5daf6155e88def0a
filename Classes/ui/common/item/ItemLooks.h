// How qualities, properties and dropped items look on every screen.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stage/scene/Sprite.h"
#include "ui/common/layout/Place.h"

namespace kit {

// White, green, blue, purple; white for any other number.
stage::Color3 getQualityColor(uint32_t quality);

// The name of a `HeroProperty` as a picture; empty for any other number.
std::string getPropertyPicture(uint32_t property);
// The short caption that list rows use for life, attack, hit and dodge; the picture above for the others.
std::string getShortPropertyPicture(uint32_t property);

// Pictures centred on each other, the bottom one first, each with whether it is scrambled. Returns the bottom one.
stage::Sprite* addPictureStack(stage::Node* parent, const std::vector<std::pair<std::string, bool>>& pictures,
                               const Place& place = {});
// The framed picture of what a drop holds, by `DropItem::getContentResId`.
stage::Sprite* addDropIcon(stage::Node* parent, uint32_t contentResId, const Place& place = {});

}  // namespace kit
