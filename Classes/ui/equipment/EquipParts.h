// What the equipment and weapon screens have in common.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "ui/common/effect/SimpleEff.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/panel/RZLabelPannel.h"

class EquRes;
class Hero;
class Equipment;
class RZPannelFrame;
class SancRes;
class Sanctity;

namespace equip {

inline constexpr const char* kPieceFrame = "UIEquipRes/tongyongkuang1.png";
inline constexpr const char* kItemFrame = "UIGeneral/tongyongkuang1.png";
inline constexpr const char* kTabStrip = "UIHeroRes/caidangtongyonglan.png";
inline constexpr stage::Color3 kNameColor{255, 201, 46};
inline constexpr stage::Color3 kRowNameColor{255, 233, 222};
inline constexpr float kTextSize = 24;
inline constexpr float kHeadingSize = 30;
inline constexpr float kRowTextSize = 20;
// Between a caption and its number.
inline constexpr int kNumberGap = 10;

// An owned thing with its record. Both are null unless both exist.
struct Piece {
    const Equipment* item = nullptr;
    const EquRes* res = nullptr;
};
struct Weapon {
    const Sanctity* item = nullptr;
    const SancRes* res = nullptr;
};
Piece lookUpPiece(uint32_t equId);
// The player's pieces that fit a hero's slot and level, whoever wears them now.
std::vector<uint32_t> findWearable(const Hero& hero, EquipPos slot);
Weapon lookUpWeapon(uint32_t heroId);

const std::string& getPropertyName(uint32_t property);
// Empty for a number that is no aptitude.
std::string getAptitudeBadge(uint32_t aptitude);
// The lower of the player's level and the cap of the weapon's form.
uint32_t getLevelLimit(const Sanctity& weapon);
// One of the two base attributes at that level and form: what the weapon gives its hero. The record's base effect is
// what the level and form scale, not a bonus of its own.
uint32_t getWeaponAttribute(const SancRes& res, uint32_t slot, uint32_t lv, uint32_t period);

// Screens: the node that holds the shown pane, above the tab bar so that an effect's blocker covers that too.
stage::Node* addPaneHolder(stage::Node* content);
void addTitleBar(stage::Node* content, const std::string& picture, kit::TapHandler onBack);

// Panes. The backdrop gives the pane its size.
void addPaneBackdrop(stage::Node* pane);
stage::Node* addFramedPiece(stage::Node* parent, const EquRes& res, const kit::Place& place);
RZLabelPannel* addFigure(stage::Node* parent, const std::string& caption, const std::string& number,
                         const kit::Place& place, int gap = kNumberGap);
// A button's own disabled picture is not dim enough to read as "not now".
void setAvailable(stage::Widget* button, bool available);
// Keeps all touches away until the effect ends, then removes it and calls back.
void playBlockingEffect(stage::Node* pane, SimpleEff::Kind kind, stage::Vec2 position, float scale,
                        std::function<void()> onEnd = {});

// Rows: the piece's picture as a button, and its base value beside the level that it needs, which is returned.
stage::Node* addPieceButton(stage::Node* body, const EquRes& res, const char* frame, kit::TapHandler onTap);
RZPannelFrame* addRowValues(stage::Node* body, const Piece& piece, uint32_t value, stage::Vec2 left, float needLeft);

// Popups, each placed by its top left corner or its height.
stage::Node* addHeading(stage::Node* panel, const std::string& text, stage::Vec2 topLeft);
void addSeparator(stage::Node* panel, float y);
// The property's picture and a value; returns the value.
stage::Node* addProperty(stage::Node* panel, uint32_t property, const std::string& value, stage::Vec2 topLeft);
void addDescription(stage::Node* panel, const std::string& text, stage::Vec2 topLeft);

}  // namespace equip
