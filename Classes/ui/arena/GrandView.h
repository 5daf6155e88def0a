// The arena's battle reports: a list of sample challenges, the newest on top.
#pragma once

#include <cstdint>
#include <string>

#include "stage/scene/Node.h"

class GrandView : public stage::Node {
public:
    static GrandView* create() { return stage::create<GrandView>(); }
    bool init() override;

    // How long ago, in the largest unit that fits.
    static std::string getTimeSpring(uint32_t minutes);
};
