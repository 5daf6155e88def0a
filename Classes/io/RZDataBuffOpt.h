// What the byte reader and the byte writer share: a buffer, a start position in it and a cursor.
#pragma once

#include "io/RZDataBuff.h"

#include <memory>

namespace rzio {

class RZDataBuffOpt {
public:
    enum RZDataEndian { kEndianBig = 0, kEndianLittle = 1, kEndianNative = 2 };

    RZDataBuffOpt(const RZDataBuffOpt&) = delete;
    RZDataBuffOpt& operator=(const RZDataBuffOpt&) = delete;
    virtual ~RZDataBuffOpt() = default;

    int getStartPos() const { return m_startPos; }
    // The cursor, counted from the start position.
    int getCurOffset() const { return m_curOffset; }
    RZDataBuff* getBuff() const { return m_buff; }
    // -1 without a buffer.
    int getDataSize() const { return m_buff ? m_buff->getSize() : -1; }
    RZDataEndian getMachineEndian() const;

    virtual void skip(int count) = 0;
    // Any value is accepted; an access at a cursor that lies out of bounds fails.
    void setCurOffset(int offset) { m_curOffset = offset; }
    void setDataSize(int size);

    // Gives up an owned buffer, after which every access fails. Null when the buffer is only borrowed.
    std::unique_ptr<RZDataBuff> takeBuff();

protected:
    RZDataBuffOpt(RZDataBuff* buff, bool notOwner);

    bool needsSwap(RZDataEndian endian) const;
    // Stores the start position, moved up to 0 if need be, and returns what is left of the length.
    int placeRegion(int start, int length);

    RZDataBuff* m_buff;
    int m_startPos = 0;
    int m_curOffset = 0;

private:
    std::unique_ptr<RZDataBuff> m_ownedBuff;
};

using RZDataEndian = RZDataBuffOpt::RZDataEndian;
using enum RZDataBuffOpt::RZDataEndian;

}  // namespace rzio
