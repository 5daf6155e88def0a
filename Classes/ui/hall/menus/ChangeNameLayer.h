// The popup in which the player pays for a new nickname. It reports success with the form (kTagChangeName, 0,
// kFormRefresh).
#pragma once

#include <string>

#include "ui/hall/menus/EntryPopup.h"

class ChangeNameLayer : public EntryPopup {
public:
    static ChangeNameLayer* create() { return stage::create<ChangeNameLayer>(); }
    // Whether a nickname may hold the character.
    static bool isAsciiLegal(char32_t character);

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void comfirmTouchEvent(const std::string& name) override;
    void cancleTouchEvent() override;
    void reportRenamed();
};
