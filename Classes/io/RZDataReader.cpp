/*
 * Decodes values from a window that the constructor fixes within the buffer's data size. The
 * integer reads share readValue, which checks the room left, copies through readBytes and reverses
 * the bytes if the wanted order is not the machine's. Both readBytes and skip advance the cursor
 * no further than getRemaining allows.
 */
#include "io/RZDataReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace rzio {

namespace {

std::unique_ptr<RZDataBuff> copyToBuff(std::span<const uint8_t> bytes) {
    auto buff = std::make_unique<RZDataBuff>(0);
    // setBuff resets the data size and returns the capacity, so handing that to setSize marks
    // every copied byte as data.
    buff->setSize(buff->setBuff({bytes.begin(), bytes.end()}));
    return buff;
}

}  // namespace

RZDataReader::RZDataReader(RZDataBuff* buff, bool notOwner, int start, int length) : RZDataBuffOpt(buff, notOwner) {
    if (!buff) return;
    const int dataSize = buff->getSize();
    const int wanted = placeRegion(start, length < 0 ? dataSize : length);
    // A start past the data is pulled back to its end: with 10 bytes, start 12 and length 5 become
    // start 10 and length 0.
    m_startPos = std::min(m_startPos, dataSize);
    m_length = std::min(wanted, dataSize - m_startPos);
}

RZDataReader::RZDataReader(RZDataBuff& buff) : RZDataReader(&buff, true, 0, kToEnd) {}

RZDataReader::RZDataReader(std::unique_ptr<RZDataBuff> buff) : RZDataReader(buff.release(), false, 0, kToEnd) {}

RZDataReader::RZDataReader(std::span<const uint8_t> bytes) : RZDataReader(copyToBuff(bytes)) {}

int RZDataReader::getRemaining() const {
    // setCurOffset accepts negative values, which count here as nothing left.
    if (!m_buff || m_curOffset < 0) return 0;
    // The buffer may have been given a smaller block since the window was fixed.
    const int end = std::min(m_length, m_buff->getCapacity() - m_startPos);
    return m_curOffset < end ? end - m_curOffset : 0;
}

template <typename T>
int RZDataReader::readValue(T& out, RZDataEndian endian) {
    constexpr int kWidth = sizeof(T);
    out = 0;
    if (getRemaining() < kWidth) return -1;

    std::array<char, sizeof(T)> bytes{};
    readBytes(bytes.data(), kWidth);
    if (needsSwap(endian)) std::ranges::reverse(bytes);
    out = std::bit_cast<T>(bytes);
    return 0;
}

int RZDataReader::readByte(char& out) {
    return readValue(out, kEndianNative);
}

int RZDataReader::readShort(int16_t& out, RZDataEndian endian) {
    return readValue(out, endian);
}

int RZDataReader::readUShort(uint16_t& out, RZDataEndian endian) {
    return readValue(out, endian);
}

int RZDataReader::readInt(int32_t& out, RZDataEndian endian) {
    return readValue(out, endian);
}

int RZDataReader::readUInt(uint32_t& out, RZDataEndian endian) {
    return readValue(out, endian);
}

int RZDataReader::readBytes(char* destination, int count) {
    if (!destination || count < 1) return -1;
    count = std::min(count, getRemaining());
    if (count > 0) {
        std::memcpy(destination, m_buff->getBuff() + m_startPos + m_curOffset, static_cast<size_t>(count));
        m_curOffset += count;
    }
    return count;
}

int RZDataReader::readUTF8(std::string& text, RZDataEndian endian) {
    uint16_t length = 0;
    if (readUShort(length, endian) != 0) return -1;

    std::string bytes(length, '\0');
    // readBytes returns -1 for a count of 0, so an empty text has to bypass it to succeed.
    const int count = length > 0 ? readBytes(bytes.data(), length) : 0;
    // The length field stays consumed on failure: with a length of 10 and 4 bytes left, this
    // returns 4 and the cursor stands at the window's end.
    if (count < length) return count > 0 ? count : -1;
    text = bytes.substr(0, bytes.find('\0'));
    return 0;
}

void RZDataReader::skip(int count) {
    if (count > 0) m_curOffset += std::min(count, getRemaining());
}

std::unique_ptr<RZDataReader> RZDataReader::createSubReader(int start, int length) const {
    return std::make_unique<RZDataReader>(m_buff, true, start, length);
}

}  // namespace rzio
