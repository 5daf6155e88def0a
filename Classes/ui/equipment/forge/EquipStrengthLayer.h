// The forge's strengthening pane: the piece, eight slots for what it is fed, and a blinking preview of the result.
#pragma once

#include <array>
#include <string>

#include "stage/widget/Layout.h"
#include "ui/equipment/forge/Feeding.h"

class RZPannelFrame;
class RZSelectFrame;

namespace equip {
struct Piece;
}

namespace stage {
class Label;
class ProgressTimer;
}  // namespace stage

class EquipStrengthLayer : public stage::Layout {
public:
    // Null when there is no such piece.
    static EquipStrengthLayer* create(uint32_t equId) { return stage::create<EquipStrengthLayer>(equId); }

    using Layout::init;
    bool init(uint32_t equId);
    void onEnter() override;
    void update(float dt) override;

    // An empty list changes nothing.
    void setMaterialList(const feeding::IdList& materials);
    const feeding::IdList& getMaterialList() const { return m_materials; }
    void strengthAni();

private:
    bool layerInit();
    // Each returns the area that it takes.
    stage::Rect addSlots();
    stage::Rect addCosts(float top);
    void addPiece(const equip::Piece& piece, float left);
    void addButtons(const stage::Rect& costs);
    void showExp(const Equipment& piece, const feeding::Growth& growth);
    void showPreview(const Equipment& piece, uint32_t gainedExp);
    void showHint(const std::string& text);

    void selectTouchEvent() const;
    void oneKeyEvent();
    void upgradeTouchEvent() const;

    uint32_t m_equId = 0;
    feeding::IdList m_materials;
    std::array<RZSelectFrame*, feeding::kSlotCount> m_slots{};
    stage::Node* m_frame = nullptr;
    RZPannelFrame* m_expPanel = nullptr;
    RZPannelFrame* m_coinPanel = nullptr;
    stage::ProgressTimer* m_expBar = nullptr;
    stage::Label* m_expLabel = nullptr;
    stage::Label* m_bonusLabel = nullptr;
    stage::Label* m_levelLabel = nullptr;
    stage::Widget* m_upgradeButton = nullptr;

    // The present and the previewed level, which take turns in the level label.
    std::array<uint32_t, 2> m_levels{};
    size_t m_shownLevel = 0;
    bool m_fadingOut = true;
};
