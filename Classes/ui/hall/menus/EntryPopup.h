// The base of the popups that ask for one line of text: a titled box with a field, and buttons to confirm and cancel.
#pragma once

#include <string>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class CaretField;

class EntryPopup : public RZDrawLayer, public LoginNotify {
protected:
    struct Look {
        const char* title;
        const char* fieldPicture;
        // How far the field lies above the box's middle.
        float fieldRise;
        const char* placeholder;
        int maxLength;
    };

    // Returns the confirm button.
    stage::Node* addBox(const Look& look);
    // What the field holds.
    std::string getEntry() const;

    virtual void comfirmTouchEvent(const std::string& text) = 0;
    virtual void cancleTouchEvent() = 0;

private:
    CaretField* m_field = nullptr;
};
