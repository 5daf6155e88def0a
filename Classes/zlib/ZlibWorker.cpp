#include "zlib/ZlibWorker.h"

#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"

#include <zlib.h>
#include <array>

namespace rzio {

namespace {

constexpr int kBlockSize = 1024;
using Block = std::array<char, kBlockSize>;

// Hands the stream the reader's next block and returns its size.
int feed(z_stream& stream, RZDataReader& reader, Block& input) {
    const int count = reader.readBytes(input.data(), kBlockSize);
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(count);
    return count;
}

// Runs `deflate` or `inflate` until it has no more output for the input it was given; returns its last code.
int drain(z_stream& stream, int (*step)(z_streamp, int), int flush, RZDataWriter& writer) {
    Block output{};
    int code = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = kBlockSize;
        code = step(&stream, flush);
        writer.writeBytes(output.data(), kBlockSize - static_cast<int>(stream.avail_out));
    } while (code == Z_OK && stream.avail_out == 0);
    // A buffer error only says that the last call found nothing left to do.
    return code == Z_BUF_ERROR ? Z_OK : code;
}

}  // namespace

int ZlibWorker::deflateBuff(RZDataReader* reader, RZDataWriter* writer, int level) {
    if (!reader || !writer) return -1;
    z_stream stream{};
    if (const int code = deflateInit(&stream, level); code != Z_OK) return code;

    Block input{};
    do {
        feed(stream, *reader, input);
        drain(stream, deflate, reader->getRemaining() == 0 ? Z_FINISH : Z_NO_FLUSH, *writer);
    } while (reader->getRemaining() > 0);
    deflateEnd(&stream);
    return Z_OK;
}

int ZlibWorker::inflateBuff(RZDataReader* reader, RZDataWriter* writer) {
    if (!reader || !writer) return Z_DATA_ERROR;
    z_stream stream{};
    int code = inflateInit(&stream);
    if (code != Z_OK) return code;

    Block input{};
    while (code == Z_OK && feed(stream, *reader, input) > 0) code = drain(stream, inflate, Z_NO_FLUSH, *writer);
    inflateEnd(&stream);

    if (code == Z_STREAM_END) return Z_OK;
    return code == Z_MEM_ERROR ? code : Z_DATA_ERROR;
}

}  // namespace rzio
