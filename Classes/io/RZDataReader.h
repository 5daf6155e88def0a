// A cursor that decodes integers, byte runs and length-prefixed texts from a fixed window of a buffer.
#pragma once

#include "io/RZDataBuffOpt.h"

#include <string>

namespace rzio {

class RZDataReader : public RZDataBuffOpt {
public:
    static constexpr int kToEnd = -1;

    // With notOwner false the reader deletes the buffer.
    RZDataReader(RZDataBuff* buff, bool notOwner, int start, int length);
    // Reads all the data of a borrowed buffer.
    explicit RZDataReader(RZDataBuff& buff);
    // Reads all the data of a buffer of its own.
    explicit RZDataReader(std::unique_ptr<RZDataBuff> buff);
    // Reads a copy of the bytes.
    explicit RZDataReader(std::span<const uint8_t> bytes);

    // 0, or -1 when too few bytes are left; the value is then 0 and the cursor stays.
    int readByte(char& out);
    int readShort(int16_t& out, RZDataEndian endian = kEndianBig);
    int readUShort(uint16_t& out, RZDataEndian endian = kEndianBig);
    int readInt(int32_t& out, RZDataEndian endian = kEndianBig);
    int readUInt(uint32_t& out, RZDataEndian endian = kEndianBig);

    // The count copied, cut to what is left; -1 without a destination or for a count below 1.
    int readBytes(char* destination, int count);
    // A u16 byte length and the text. Anything but 0 is a failure that leaves the text alone: the count of bytes
    // that were there, or -1 when there were none.
    int readUTF8(std::string& text, RZDataEndian endian = kEndianBig);

    void skip(int count) override;
    // Bytes between the cursor and the window's end.
    int getRemaining() const;

    // A reader that borrows the same buffer; start is a position in the buffer, not in this window.
    std::unique_ptr<RZDataReader> createSubReader(int start, int length) const;

private:
    template <typename T>
    int readValue(T& out, RZDataEndian endian);

    int m_length = 0;
};

}  // namespace rzio
