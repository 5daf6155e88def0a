/*
 * Turns quality, property and drop numbers into colours and pictures. The lookups are tables
 * indexed by the number itself, with a fallback for numbers past the end. Drops get their list of
 * pictures from `GameControl`, and `addPictureStack` makes one node of it.
 */
#include "ui/common/item/ItemLooks.h"

#include <array>

#include "control/GameControl.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace kit {
namespace {

constexpr std::array<Color3, kQualityCount> kQualityColors{color::kWhite, color::kGreen, color::kBlue, color::kMagenta};

// The order must follow `HeroProperty`. An entry left out at the end would be a null pointer, from
// which no string may be built.
constexpr std::array<const char*, kHeroPropertyCount> kPropertyPictures{
    "PROPERTY/shengmin.png", "PROPERTY/gongji.png",     "PROPERTY/baoji.png",      "PROPERTY/renxing.png",
    "PROPERTY/minzhong.png", "PROPERTY/shanbi.png",     "PROPERTY/shanghailv.png", "PROPERTY/mianshanglv.png",
    "PROPERTY/zhiliao.png",  "PROPERTY/beizhiliao.png", "PROPERTY/wukang.png",     "PROPERTY/fakang.png",
    "PROPERTY/yuankang.png",
};

}  // namespace

Color3 getQualityColor(uint32_t quality) {
    // The number is unsigned, so one comparison is enough: a negative value converted to it
    // becomes huge and gives white.
    return quality < kQualityColors.size() ? kQualityColors[quality] : color::kWhite;
}

std::string getPropertyPicture(uint32_t property) {
    return property < kPropertyPictures.size() ? kPropertyPictures[property] : "";
}

std::string getShortPropertyPicture(uint32_t property) {
    switch (property) {
        case kHeroHp: return "UIHeroRes/shengjijiemian_shengmin.png";
        case kHeroAtk: return "UIHeroRes/shengjijiemian_gongji.png";
        case kHeroHit: return "UIHeroRes/mingzhong.png";
        case kHeroDodge: return "UIHeroRes/shanbi.png";
        default: return getPropertyPicture(property);
    }
}

Sprite* addPictureStack(Node* parent, const PictureStack& pictures, const Place& place) {
    Sprite* bottom = nullptr;
    for (const auto& [file, scrambled] : pictures) {
        Sprite* picture = makePicture(file, scrambled);
        if (bottom) {
            // Later pictures all become children of the first, not of one another, so placing or
            // moving the bottom one carries the whole stack.
            add(bottom, picture);
        } else {
            bottom = picture;
        }
    }
    // An empty list still yields a placed sprite, with no picture, so the caller gets a node
    // either way.
    return add(parent, bottom ? bottom : Sprite::create(), place);
}

Sprite* addDropIcon(Node* parent, uint32_t contentResId, const Place& place) {
    return addPictureStack(parent, GameControl::getControl()->getDropItemImage(contentResId), place);
}

}  // namespace kit
