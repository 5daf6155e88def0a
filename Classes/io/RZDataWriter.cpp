/*
 * Encodes values at the cursor or at an explicit offset. Integers get their byte order in
 * writeValue, and all writes end in writeBytes, which grows the buffer before it copies. With
 * auto-size, flush then sets the data size to the start position plus the cursor, so bytes written
 * at an offset beyond the cursor don't count as data until the cursor passes them.
 */
#include "io/RZDataWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <string_view>

namespace rzio {

namespace {

constexpr size_t kMaxTextBytes = UINT16_MAX;
constexpr int kTextLengthBytes = sizeof(uint16_t);

bool isContinuationByte(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

std::string_view cutToFit(std::string_view text) {
    if (text.size() <= kMaxTextBytes) return text;
    // text[length] is the first byte left out; while it continues a character, the cut moves back.
    // If a three-byte character begins at 65534, the text keeps 65534 bytes.
    size_t length = kMaxTextBytes;
    while (length > 0 && isContinuationByte(text[length])) --length;
    return text.substr(0, length);
}

// Summing in 64 bits avoids signed overflow, and the result sticks at the int limits.
int addWithoutWrap(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace

RZDataWriter::RZDataWriter(RZDataBuff* buff, bool notOwner, int start, int length, bool autoSize)
    : RZDataBuffOpt(buff ? buff : new RZDataBuff(0), notOwner), m_autoSize(autoSize) {
    length = placeRegion(start, std::max(length, 0));
    // A buffer passed in keeps its bytes and data size here and at most gains room.
    if (buff) {
        expand(addWithoutWrap(m_startPos, length));
    } else {
        m_buff->initBuff(length > 0 ? length : RZDataBuff::kBlockSize);
    }
}

RZDataWriter::RZDataWriter() : RZDataWriter(std::make_unique<RZDataBuff>()) {}

RZDataWriter::RZDataWriter(RZDataBuff& buff) : RZDataWriter(&buff, true, 0, RZDataBuff::kBlockSize, true) {}

RZDataWriter::RZDataWriter(std::unique_ptr<RZDataBuff> buff)
    : RZDataWriter(buff.release(), false, 0, RZDataBuff::kBlockSize, true) {}

template <typename T>
int RZDataWriter::writeValue(T value, RZDataEndian endian, int offset) {
    auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
    if (needsSwap(endian)) std::ranges::reverse(bytes);
    return writeBytes(bytes.data(), static_cast<int>(bytes.size()), offset);
}

int RZDataWriter::writeByte(char value, int offset) {
    return writeBytes(&value, 1, offset);
}

int RZDataWriter::writeShort(int16_t value, RZDataEndian endian, int offset) {
    return writeValue(value, endian, offset);
}

int RZDataWriter::writeUShort(uint16_t value, RZDataEndian endian, int offset) {
    return writeValue(value, endian, offset);
}

int RZDataWriter::writeInt(int32_t value, RZDataEndian endian, int offset) {
    return writeValue(value, endian, offset);
}

int RZDataWriter::writeUInt(uint32_t value, RZDataEndian endian, int offset) {
    return writeValue(value, endian, offset);
}

int RZDataWriter::writeBytes(const char* source, int count, int offset) {
    if (!source || count <= 0) return 0;
    const int position = offset < 0 ? m_curOffset : offset;
    // Near INT_MAX an int sum would overflow before the test below could reject it.
    const int64_t end = int64_t{m_startPos} + position + count;
    if (!m_buff || position < 0 || end > INT_MAX) return -1;

    // Growing may move the block, so its address is taken only afterwards.
    expand(static_cast<int>(end));
    std::memcpy(m_buff->getBuff() + m_startPos + position, source, static_cast<size_t>(count));
    if (offset < 0) m_curOffset += count;
    flush();
    return 0;
}

int RZDataWriter::writeUTF8(const std::string& text, RZDataEndian endian, int offset) {
    const std::string_view bytes = cutToFit(text.c_str());
    if (writeUShort(static_cast<uint16_t>(bytes.size()), endian, offset) != 0) return -1;
    // At offset 10 the length takes bytes 10 and 11 and the text starts at 12; at the cursor,
    // writeUShort has already moved past the length.
    return writeBytes(bytes.data(), static_cast<int>(bytes.size()), offset < 0 ? kAtCursor : offset + kTextLengthBytes);
}

void RZDataWriter::skip(int count) {
    if (count < 1) return;
    m_curOffset = addWithoutWrap(m_curOffset, count);
    // With auto-size this also grows the buffer over the skipped gap; without it only the cursor
    // moves.
    flush();
}

void RZDataWriter::expand(int capacity) {
    if (m_buff) m_buff->reserve(capacity);
}

void RZDataWriter::flush() {
    if (m_autoSize) setDataSize(addWithoutWrap(m_startPos, m_curOffset));
}

std::unique_ptr<RZDataWriter> RZDataWriter::createSubWriter(int start, int /*length*/) const {
    if (!m_buff) return nullptr;
    return std::make_unique<RZDataWriter>(m_buff, true, start, m_buff->getCapacity() - start, false);
}

}  // namespace rzio
