// The forge's re-roll pane: a piece's aptitude and attributes, and the stones that buy new ones.
#pragma once

#include "stage/widget/Layout.h"

namespace equip {
struct Piece;
}

class EquipBaptizeLayer : public stage::Layout {
public:
    // Null when there is no such piece.
    static EquipBaptizeLayer* create(uint32_t equId) { return stage::create<EquipBaptizeLayer>(equId); }

    using Layout::init;
    bool init(uint32_t equId);

    void comfirmBaptize() const;
    void bapitzeAni();

private:
    bool layerInit();
    // Returns the area that they take.
    stage::Rect addAttributes(const equip::Piece& piece);
    void addPiece(const equip::Piece& piece, float left);
    void addStones(stage::Vec2 topLeft);
    void btnTouchEvent() const;

    uint32_t m_equId = 0;
    stage::Node* m_frame = nullptr;
};
