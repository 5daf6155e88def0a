#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class CaretField;

// The popup in which the player types a new signature. The friend list closes it once the server has accepted that.
class ChangeSignLayer : public RZDrawLayer, public LoginNotify {
public:
    static ChangeSignLayer* create() { return stage::create<ChangeSignLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void comfirmTouchEvent();
    void cancleTouchEvent();

    CaretField* m_field = nullptr;
};
