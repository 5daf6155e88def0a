/*
 * Holds the equipment pool and hands out temporary ids; init replaces an existing pool with an
 * empty one, while the id counter runs on.
 */
#include "model/pool/EquPool.h"

#include "model/item/Equipment.h"
#include "stage/base/Log.h"

uint32_t EquPool::sm_tempEquId = kFirstTempEquId;
std::unique_ptr<EquPool> EquPool::sm_equPool;

void EquPool::init() {
    sm_equPool = std::make_unique<EquPool>();
}

void EquPool::destroy() {
    sm_equPool.reset();
}

EquPool* EquPool::getEquPool() {
    return sm_equPool.get();
}

uint32_t EquPool::allocEquId() {
    // The server's ids reach into this range.
    while (sm_equPool && sm_equPool->getEquInfo(sm_tempEquId)) ++sm_tempEquId;
    // Counting on keeps two ids apart even before their pieces are added. If 4096 and 4097 are
    // taken, this returns 4098 and continues from 4099.
    return sm_tempEquId++;
}

int EquPool::addEqu(Equipment* equ) {
    if (!equ) return 1;
    m_equs.insert(equ->getItemId(), equ);
    return 0;
}

int EquPool::deletEqu(uint32_t itemId) {
    m_equs.erase(itemId);
    return 0;
}

Equipment* EquPool::getEquInfo(uint32_t itemId) const {
    return m_equs.at(itemId);
}

void EquPool::printEquPool() const {
    stage::log("[%s][%d], EquPool Info", __func__, __LINE__);
    stage::log("count:%d", getEquCount());
    for (const auto& [itemId, equ] : m_equs) equ->printEquInfo();
}
