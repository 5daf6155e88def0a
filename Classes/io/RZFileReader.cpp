#include "io/RZFileReader.h"

#include "io/RZEngineFileAdapter.h"

#include <climits>

namespace rzio {

std::unique_ptr<RZFileReader> RZFileReader::open(const std::string& path, bool inWritable) {
    auto reader = std::make_unique<RZFileReader>(RZEngineFileAdapter::getInstance());
    if (reader->openFile(path, inWritable) < 0) return nullptr;
    return reader;
}

int RZFileReader::openFile(const std::string& path, bool inWritable) {
    if (path.empty() || !m_adapter) return -1;
    const std::string fullPath = m_adapter->getFullPath(path, inWritable);
    if (fullPath.empty()) return -1;
    std::vector<uint8_t> bytes = m_adapter->readFile(fullPath);
    if (bytes.empty() || bytes.size() > INT_MAX) return -1;

    auto buff = std::make_unique<RZDataBuff>(0);
    buff->setSize(buff->setBuff(std::move(bytes)));
    m_reader = std::make_unique<RZDataReader>(std::move(buff));
    return 0;
}

void RZFileReader::skip(int count) {
    if (m_reader) m_reader->skip(count);
}

int RZFileReader::readByte(char& out) {
    return m_reader ? m_reader->readByte(out) : -1;
}

int RZFileReader::readShort(int16_t& out, RZDataEndian endian) {
    return m_reader ? m_reader->readShort(out, endian) : -1;
}

int RZFileReader::readUShort(uint16_t& out, RZDataEndian endian) {
    return m_reader ? m_reader->readUShort(out, endian) : -1;
}

int RZFileReader::readInt(int32_t& out, RZDataEndian endian) {
    return m_reader ? m_reader->readInt(out, endian) : -1;
}

int RZFileReader::readUInt(uint32_t& out, RZDataEndian endian) {
    return m_reader ? m_reader->readUInt(out, endian) : -1;
}

int RZFileReader::readBytes(char* destination, int count) {
    return m_reader ? m_reader->readBytes(destination, count) : -1;
}

int RZFileReader::readUTF8(std::string& text, RZDataEndian endian) {
    return m_reader ? m_reader->readUTF8(text, endian) : -1;
}

}  // namespace rzio
