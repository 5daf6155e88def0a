/*
 * Keeps the capacity, which is the vector's length, apart from the data size: a new block resets
 * the size to 0, while growth goes through expand.
 */
#include "io/RZDataBuff.h"

#include <algorithm>
#include <climits>

namespace rzio {

RZDataBuff::RZDataBuff(int capacity) {
    initBuff(capacity);
}

void RZDataBuff::initBuff(int capacity) {
    setBuff(std::vector<uint8_t>(static_cast<size_t>(std::max(capacity, 0))));
}

int RZDataBuff::releaseBuff() {
    return setBuff({});
}

int RZDataBuff::setBuff(std::vector<uint8_t> block) {
    m_bytes = std::move(block);
    m_size = 0;
    return getCapacity();
}

void RZDataBuff::setSize(int size) {
    reserve(size);
    m_size = std::max(size, 0);
}

void RZDataBuff::expand(int extra) {
    if (extra <= 0) return;
    m_bytes.resize(std::min<size_t>(m_bytes.size() + static_cast<size_t>(extra), INT_MAX));
}

// With a capacity of 1024, asking for 1030 grows the block to 2048, and asking for 5000 gives
// exactly 5000.
void RZDataBuff::reserve(int capacity) {
    if (capacity > getCapacity()) expand(std::max(capacity - getCapacity(), kBlockSize));
}

}  // namespace rzio
