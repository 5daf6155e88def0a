/*
 * Packs a short buffer with `RZEngine`, unpacks it and logs the values read from the result.
 * Nothing is compared in code; the reader of the log has to match the two lines.
 */
#include "test/checks/ZlibTest.h"

#include "framework/RZEngine.h"
#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"
#include "stage/base/Log.h"

using namespace rzio;

void ZlibTest::test() {
    RZDataBuff plain;
    RZDataWriter writer(plain);
    writer.writeInt(52, kEndianNative);
    writer.writeShort(32, kEndianNative);
    writer.writeUTF8("hello", kEndianNative);

    RZDataBuff packed;
    RZDataBuff unpacked;
    engine::RZEngine::deflateBuff(&plain, &packed);
    engine::RZEngine::inflateBuff(&packed, &unpacked);

    int32_t first = 0;
    int16_t second = 0;
    std::string third;
    // The reads must repeat the writes in type, order and byte order.
    RZDataReader reader(unpacked);
    reader.readInt(first, kEndianNative);
    reader.readShort(second, kEndianNative);
    reader.readUTF8(third, kEndianNative);

    stage::log("zlib test:\n");
    // This text is fixed, so change it together with the values written above.
    stage::log("source data is:52, 32, hello\n");
    stage::log("after deflateBuff and inflateBuff:\n");
    stage::log("%d, %d, %s\n", first, second, third.c_str());
}
