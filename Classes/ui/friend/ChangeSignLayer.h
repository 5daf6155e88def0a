#pragma once

#include <string>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class CaretField;

// The popup in which the player types a new signature. Once the server has stored it, the popup tells the friend list,
// which shows it and closes the popup.
class ChangeSignLayer : public RZDrawLayer, public LoginNotify {
public:
    static ChangeSignLayer* create() { return stage::create<ChangeSignLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void comfirmTouchEvent();
    void cancleTouchEvent();
    void reportStored(const std::string& sign);

    CaretField* m_field = nullptr;
};
