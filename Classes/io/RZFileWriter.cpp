#include "io/RZFileWriter.h"

#include "io/RZEngineFileAdapter.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

namespace rzio {

std::unique_ptr<RZFileWriter> RZFileWriter::open(const std::string& path, bool replace) {
    auto writer = std::make_unique<RZFileWriter>(RZEngineFileAdapter::getInstance());
    if (writer->openFile(path, replace) < 0) return nullptr;
    return writer;
}

int RZFileWriter::openFile(const std::string& path, bool replace) {
    if (!m_adapter || !stage::Files::isSafeName(path)) return -1;
    const std::string folder = m_adapter->getWriteablePath();
    if (folder.empty()) return -1;

    m_writer = std::make_unique<RZDataWriter>();
    m_fullPath = folder + path;
    m_replace = replace;
    return 0;
}

int RZFileWriter::closeFile() {
    const std::unique_ptr<RZDataWriter> writer = std::move(m_writer);
    if (!writer) return 0;

    const RZDataBuff& buff = *writer->getBuff();
    const std::string_view bytes(reinterpret_cast<const char*>(buff.getBuff()), buff.getData().size());
    if (m_replace ? stage::Files::write(m_fullPath, bytes) : stage::Files::append(m_fullPath, bytes)) return 0;
    stage::log("cannot write file %s", m_fullPath.c_str());
    return -1;
}

void RZFileWriter::skip(int count) {
    if (m_writer) m_writer->skip(count);
}

int RZFileWriter::writeByte(char value, int offset) {
    return m_writer ? m_writer->writeByte(value, offset) : -1;
}

int RZFileWriter::writeShort(int16_t value, RZDataEndian endian, int offset) {
    return m_writer ? m_writer->writeShort(value, endian, offset) : -1;
}

int RZFileWriter::writeUShort(uint16_t value, RZDataEndian endian, int offset) {
    return m_writer ? m_writer->writeUShort(value, endian, offset) : -1;
}

int RZFileWriter::writeInt(int32_t value, RZDataEndian endian, int offset) {
    return m_writer ? m_writer->writeInt(value, endian, offset) : -1;
}

int RZFileWriter::writeUInt(uint32_t value, RZDataEndian endian, int offset) {
    return m_writer ? m_writer->writeUInt(value, endian, offset) : -1;
}

int RZFileWriter::writeBytes(const char* source, int count, int offset) {
    return m_writer ? m_writer->writeBytes(source, count, offset) : -1;
}

int RZFileWriter::writeUTF8(const std::string& text, RZDataEndian endian, int offset) {
    return m_writer ? m_writer->writeUTF8(text, endian, offset) : -1;
}

}  // namespace rzio
