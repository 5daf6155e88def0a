// The box by which the controller of the game or the login scene itself asks the player, when the connection has
// failed. It answers to whichever of the two is running.
#pragma once

#include <cstdint>
#include <string>

#include "framework/scene/RZDrawLayer.h"

class ControlNotify : public RZDrawLayer {
public:
    enum MsgType : uint32_t { kOk = 1, kCancel = 2, kOkCancel = 3 };

    static ControlNotify* create(MsgType type, const std::string& text, uint32_t id, const void* data);

    bool init() override;

private:
    ControlNotify(MsgType type, std::string text, uint32_t id, const void* data);

    void buttonTouchEvent(int tag);

    MsgType m_msgType;
    std::string m_text;
    uint32_t m_id;
    const void* m_data;
};
