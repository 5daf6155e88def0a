/*
 * Keeps a plain pointer for access beside a unique_ptr that is set only for an owned buffer, and
 * works out start positions and byte order.
 */
#include "io/RZDataBuffOpt.h"

#include <algorithm>
#include <bit>

namespace rzio {

RZDataBuffOpt::RZDataBuffOpt(RZDataBuff* buff, bool notOwner) : m_buff(buff), m_ownedBuff(notOwner ? nullptr : buff) {}

RZDataEndian RZDataBuffOpt::getMachineEndian() const {
    return std::endian::native == std::endian::little ? kEndianLittle : kEndianBig;
}

void RZDataBuffOpt::setDataSize(int size) {
    if (m_buff) m_buff->setSize(size);
}

std::unique_ptr<RZDataBuff> RZDataBuffOpt::takeBuff() {
    if (m_ownedBuff) m_buff = nullptr;
    return std::move(m_ownedBuff);
}

bool RZDataBuffOpt::needsSwap(RZDataEndian endian) const {
    return endian != kEndianNative && endian != getMachineEndian();
}

// A start of -4 with length 10 gives start 0 and length 6, so the region's end stays put.
int RZDataBuffOpt::placeRegion(int start, int length) {
    m_startPos = std::max(start, 0);
    return start < 0 ? std::max(length + start, 0) : length;
}

}  // namespace rzio
