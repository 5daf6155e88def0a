// Every piece of equipment of the running game by item id, other players' pieces included.
#pragma once

#include <cstdint>
#include <memory>

#include "model/item/Equipment.h"
#include "stage/base/RefMap.h"

class EquPool {
public:
    static constexpr uint32_t kFirstTempEquId = 4096;

    static void init();
    static void destroy();
    static EquPool* getEquPool();
    // An id for a piece that exists only on the device; never one that the pool holds.
    static uint32_t allocEquId();

    // Retains the piece, replacing one with the same item id. Returns 1 for null.
    int addEqu(Equipment* equ);
    int deletEqu(uint32_t itemId);
    Equipment* getEquInfo(uint32_t itemId) const;
    int getEquCount() const { return static_cast<int>(m_equs.size()); }

    void printEquPool() const;

private:
    static std::unique_ptr<EquPool> sm_equPool;
    static uint32_t sm_tempEquId;

    stage::RefMap<uint32_t, Equipment> m_equs;
};
