// What the screens of the bag and of the shop have in common.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/common/layout/Builders.h"

namespace equip {
struct Piece;
}

namespace bag {

inline constexpr const char* kRowPicture = "UIGeneral/tongyonglang_N.png";
inline constexpr const char* kItemFrame = "UIGeneral/tongyongkuang1.png";
inline constexpr const char* kFragmentMark = "UICommonFile/suipiankuang.png";
inline constexpr stage::Color3 kNameColor{255, 233, 222};
inline constexpr float kListHeight = 811;

// A consumable, a gift bag or a present.
struct PropsKind {
    std::string name;
    std::string image;
    std::string description;
    bool usable = false;
};
// Empty for an id of anything else.
std::optional<PropsKind> findPropsKind(uint32_t resId);
// 0 for what has no counter.
int countProps(uint32_t typeOrResId);

// The framed picture at a row's left edge. With a handler the frame is a button.
stage::Node* addRowIcon(stage::Node* row, const std::string& image, kit::TapHandler onTap = {});
// A piece's icon with its level, which opens its popup.
stage::Node* addPieceIcon(stage::Node* row, const equip::Piece& piece, float levelFontSize);
// The base property and the level needed, side by side from this point on their middle line.
void addPieceValues(stage::Node* row, const equip::Piece& piece, stage::Vec2 left);
// How full the item bag is, in a pane's bottom right corner.
void addCarryPlate(stage::Node* pane);

// Shrinks a label that would run into its neighbour.
void fitWidth(stage::Node* label, float width);

}  // namespace bag
