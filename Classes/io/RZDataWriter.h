// A cursor that encodes integers, byte runs and length-prefixed texts into a buffer, growing it as needed.
#pragma once

#include "io/RZDataBuffOpt.h"

#include <string>

namespace rzio {

class RZDataWriter : public RZDataBuffOpt {
public:
    // As an offset: write at the cursor and advance it. Any other offset counts from the start position and
    // leaves the cursor alone.
    static constexpr int kAtCursor = -1;

    // With notOwner false the writer deletes the buffer; without a buffer it makes one. With autoSize the
    // buffer's data size follows the cursor.
    RZDataWriter(RZDataBuff* buff, bool notOwner, int start, int length, bool autoSize);
    // Writes into a new buffer of its own, with auto-size.
    RZDataWriter();
    // Writes from the beginning of a borrowed buffer, with auto-size.
    explicit RZDataWriter(RZDataBuff& buff);
    // Writes from the beginning of a buffer that it takes over, with auto-size.
    explicit RZDataWriter(std::unique_ptr<RZDataBuff> buff);

    // 0, or -1 for a position that no buffer can have.
    int writeByte(char value, int offset = kAtCursor);
    int writeShort(int16_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeUShort(uint16_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeInt(int32_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeUInt(uint32_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeBytes(const char* source, int count, int offset = kAtCursor);
    // A u16 byte length and the text up to its first zero byte. A text too long for that loses its last characters.
    int writeUTF8(const std::string& text, RZDataEndian endian = kEndianBig, int offset = kAtCursor);

    void skip(int count) override;
    // Makes sure that the buffer has this capacity.
    void expand(int capacity);
    void flush();

    // A writer without auto-size that borrows the same buffer from a position in it up to its end.
    std::unique_ptr<RZDataWriter> createSubWriter(int start, int length) const;

private:
    template <typename T>
    int writeValue(T value, RZDataEndian endian, int offset);

    bool m_autoSize;
};

}  // namespace rzio
