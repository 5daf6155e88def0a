// The players outside the friend list who can assist.
#pragma once

#include <cstdint>

#include "model/friend/Friend.h"
#include "stage/base/RefVector.h"

class OnlineStranger {
public:
    // How many to ask the server for.
    static uint32_t getDefStrangerCount() { return sm_defStrangerCount; }

    int getStrangerCount() const { return static_cast<int>(m_strangers.size()); }
    Friend* getStranger(uint32_t index) const;
    Friend* getStrangerById(uint32_t friendId) const;
    void addStranger(Friend* entry);
    void removeStranger(const Friend* entry);
    void removeStranger(uint32_t index);

private:
    static constexpr uint32_t sm_defStrangerCount = 5;

    stage::RefVector<Friend> m_strangers;
};
