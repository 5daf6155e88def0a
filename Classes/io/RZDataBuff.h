// A growable block of bytes that knows how much of it holds data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rzio {

class RZDataBuff {
public:
    // The usual capacity of a buffer, and the least by which one grows.
    static constexpr int kBlockSize = 1024;

    explicit RZDataBuff(int capacity = kBlockSize);

    // Starts afresh with a zero-filled block and no data.
    void initBuff(int capacity);
    int releaseBuff();
    // Takes the block over without a copy. The data size becomes 0; returns the capacity.
    int setBuff(std::vector<uint8_t> block);

    uint8_t* getBuff() { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    const uint8_t* getBuff() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    int getCapacity() const { return static_cast<int>(m_bytes.size()); }
    int getSize() const { return m_size; }
    // The bytes that hold data.
    std::span<const uint8_t> getData() const { return {m_bytes.data(), static_cast<size_t>(m_size)}; }

    void setSize(int size);
    // Adds zero-filled room. Every byte written so far is kept, also those past the data size.
    void expand(int extra);
    // Grows, by a block at least, when the capacity is below the one wanted.
    void reserve(int capacity);

private:
    std::vector<uint8_t> m_bytes;
    int m_size = 0;
};

}  // namespace rzio
