// The popup that shows one owned piece. For a worn piece it offers to replace it or take it off.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

namespace equip {
struct Piece;
}

class EquPropertyInfo : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // Null when there is no such piece. The hero is 0 unless there are hero actions.
    static EquPropertyInfo* create(uint32_t heroId, uint32_t equId, bool heroActions, bool hideForge) {
        return stage::create<EquPropertyInfo>(heroId, equId, heroActions, hideForge);
    }

    using RZDrawLayer::init;
    bool init(uint32_t heroId, uint32_t equId, bool heroActions, bool hideForge);
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    void addContent(const equip::Piece& piece);
    void showResynced();
    static void addHeader(stage::Node* panel, const equip::Piece& piece);
    // Returns the height at which they end.
    static float addProperties(stage::Node* panel, const equip::Piece& piece);
    void addButtons(stage::Node* panel, const equip::Piece& piece);
    void closeAfterChange();

    void closeTouchEvent();
    void replaceTouchEvent();
    void unloadTouchEvent() const;
    void makeTouchEvent() const;

    uint32_t m_heroId = 0;
    uint32_t m_equId = 0;
    bool m_heroActions = false;
    bool m_hideForge = false;
};
