// Loads a whole file into memory and decodes it like an `RZDataReader`. Without a file every read gives -1.
#pragma once

#include "io/RZDataReader.h"

class RZIOAdapter;

namespace rzio {

class RZFileReader {
public:
    // A reader on a file of the writable folder or of the package; null when it is missing or empty.
    static std::unique_ptr<RZFileReader> open(const std::string& path, bool inWritable);

    explicit RZFileReader(RZIOAdapter* adapter) : m_adapter(adapter) {}

    // 0, or -1 for a file that is missing or empty.
    int openFile(const std::string& path, bool inWritable);
    void closeFile() { m_reader.reset(); }

    int getCurOffset() const { return m_reader ? m_reader->getCurOffset() : -1; }
    RZDataBuff* getBuff() const { return m_reader ? m_reader->getBuff() : nullptr; }
    int getDataSize() const { return m_reader ? m_reader->getDataSize() : 0; }
    void skip(int count);

    int readByte(char& out);
    int readShort(int16_t& out, RZDataEndian endian = kEndianBig);
    int readUShort(uint16_t& out, RZDataEndian endian = kEndianBig);
    int readInt(int32_t& out, RZDataEndian endian = kEndianBig);
    int readUInt(uint32_t& out, RZDataEndian endian = kEndianBig);
    int readBytes(char* destination, int count);
    int readUTF8(std::string& text, RZDataEndian endian = kEndianBig);

private:
    std::unique_ptr<RZDataReader> m_reader;
    RZIOAdapter* m_adapter;
};

}  // namespace rzio
