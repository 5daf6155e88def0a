// Collects bytes like an `RZDataWriter` and writes them to a file of the writable folder when it is closed.
// Without an open file every write gives -1.
#pragma once

#include "io/RZDataWriter.h"

class RZIOAdapter;

namespace rzio {

class RZFileWriter {
public:
    static constexpr int kAtCursor = RZDataWriter::kAtCursor;

    // A writer on a file of the writable folder; null when `openFile` refuses the path.
    static std::unique_ptr<RZFileWriter> open(const std::string& path, bool replace);

    explicit RZFileWriter(RZIOAdapter* adapter) : m_adapter(adapter) {}
    ~RZFileWriter() { closeFile(); }

    // 0, or -1 for a path that is empty or leads out of the writable folder. Touches no file yet.
    int openFile(const std::string& path, bool replace);
    // Writes the file, making its folders: 0, or -1 on failure, which leaves a file that was to be replaced intact.
    int closeFile();

    int getCurOffset() const { return m_writer ? m_writer->getCurOffset() : -1; }
    int getDataSize() const { return m_writer ? m_writer->getDataSize() : 0; }
    void skip(int count);

    int writeByte(char value, int offset = kAtCursor);
    int writeShort(int16_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeUShort(uint16_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeInt(int32_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeUInt(uint32_t value, RZDataEndian endian = kEndianBig, int offset = kAtCursor);
    int writeBytes(const char* source, int count, int offset = kAtCursor);
    int writeUTF8(const std::string& text, RZDataEndian endian = kEndianBig, int offset = kAtCursor);

private:
    std::unique_ptr<RZDataWriter> m_writer;
    RZIOAdapter* m_adapter;
    std::string m_fullPath;
    bool m_replace = false;
};

}  // namespace rzio
