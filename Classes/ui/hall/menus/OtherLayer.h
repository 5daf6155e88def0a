// The menu of other functions: settings, credits, gift codes and the way back to the login. The settings take the
// menu's place on the same screen.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class OtherLayer : public RZDrawLayer {
public:
    static OtherLayer* create() { return stage::create<OtherLayer>(); }

    bool init() override;

private:
    void initSystemSet();
    stage::Node* addSwitch(const stage::Node* above, const std::string& caption, bool on,
                           std::function<void(bool on)> onChange);
};
