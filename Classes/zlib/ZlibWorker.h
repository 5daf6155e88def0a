// Compresses or expands what is left of a reader into a writer. Results are zlib's codes, 0 for success.
#pragma once

namespace rzio {

class RZDataReader;
class RZDataWriter;

class ZlibWorker {
public:
    static constexpr int kDefaultLevel = -1;

    ZlibWorker() = delete;

    static int deflateBuff(RZDataReader* reader, RZDataWriter* writer, int level);
    // A stream that is cut short or needs a dictionary is a data error (-3).
    static int inflateBuff(RZDataReader* reader, RZDataWriter* writer);
};

}  // namespace rzio
