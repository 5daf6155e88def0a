/*
 * Checks the byte reader, the byte writer, the scrambler and the compressor in memory alone. Bytes
 * come from a literal or a writer, pass through the code under test and are compared with exact
 * values, so the layout of the data and the return codes are both fixed here. The two helpers turn
 * a writer's content into a plain vector that the checks can compare.
 */
#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"
#include "io/RZEncrypt.h"
#include "zlib/ZlibWorker.h"

#include <gtest/gtest.h>
#include <climits>
#include <numeric>
#include <random>

using namespace rzio;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes written(const RZDataWriter& writer) {
    // The result is a copy and stays valid after the writer and its buffer have gone.
    const auto data = writer.getBuff()->getData();
    return {data.begin(), data.end()};
}

Bytes deflated(const Bytes& plain) {
    RZDataReader reader(plain);
    RZDataWriter writer;
    EXPECT_EQ(ZlibWorker::deflateBuff(&reader, &writer, ZlibWorker::kDefaultLevel), 0);
    return written(writer);
}

}  // namespace

TEST(DataReader, CutsItsWindowToTheData) {
    struct Case {
        int start, length, expectedStart, expectedLength;
    };
    RZDataBuff buff(32);
    buff.setSize(10);
    // The buffer holds 10 bytes. A start of 4 leaves 6 of the 100 asked for, and a start of 12 is
    // pulled back to 10. From -2, a length of 5 covers -2 to 3, of which 3 bytes are real. A
    // negative length means up to the end.
    for (const Case& c : {Case{4, 100, 4, 6}, {12, 5, 10, 0}, {-2, 5, 0, 3}, {3, -1, 3, 7}, {INT_MIN, 5, 0, 0}}) {
        const RZDataReader reader(&buff, true, c.start, c.length);
        EXPECT_EQ(reader.getStartPos(), c.expectedStart) << c.start;
        EXPECT_EQ(reader.getRemaining(), c.expectedLength) << c.start;
    }
}

TEST(DataReader, ShortDataGivesZeroAndLeavesTheCursor) {
    RZDataReader reader(Bytes{1, 2, 3});
    int32_t value = 7;
    // Three bytes are one too few for an int. The value is overwritten with 0, and the cursor
    // stays put, so the read below still gets all three bytes.
    EXPECT_EQ(reader.readInt(value), -1);
    EXPECT_EQ(value, 0);

    std::array<char, 8> bytes{};
    EXPECT_EQ(reader.readBytes(bytes.data(), 8), 3);
    EXPECT_EQ(reader.readBytes(bytes.data(), 8), 0);
    // Added plainly, -1 and 5 make 4, which is past the three bytes, and INT_MAX plus 5 overflows
    // an int. The read must fail from each of these positions.
    for (const int cursor : {-1, INT_MIN, 4, INT_MAX}) {
        reader.setCurOffset(cursor);
        reader.skip(5);
        EXPECT_EQ(reader.readByte(bytes[0]), -1) << cursor;
    }
}

TEST(DataReader, OnlyACompleteTextIsASuccess) {
    struct Case {
        Bytes bytes;
        int result;
        std::string text;
    };
    // The first two bytes are the length. A zero byte ends the text early, a body cut short
    // returns the bytes it has (2 of 5), and a missing body or half a length returns -1. The
    // failures leave the old text alone.
    const std::vector<Case> cases = {
        {{0, 3, 'A', 'B', 'C'}, 0, "ABC"}, {{0, 0}, 0, ""},     {{0, 3, 'A', 0, 'C'}, 0, "A"},
        {{0, 5, 'A', 'B'}, 2, "old"},      {{0, 5}, -1, "old"}, {{0}, -1, "old"},
    };
    for (const Case& c : cases) {
        std::string text = "old";
        EXPECT_EQ(RZDataReader(c.bytes).readUTF8(text), c.result);
        EXPECT_EQ(text, c.text);
    }
}

TEST(DataWriter, WritesInTheOrderAskedForAndReadsBack) {
    RZDataWriter writer;
    writer.writeInt(258, kEndianBig);
    writer.writeUInt(258, kEndianLittle);
    writer.writeShort(-2, kEndianBig);
    writer.writeUTF8("hi", kEndianLittle);
    // 258 is 0x0102, hence 0 0 1 2 in big-endian order and 2 1 0 0 in little-endian order. The
    // text's length follows the order asked for too.
    EXPECT_EQ(written(writer), (Bytes{0, 0, 1, 2, 2, 1, 0, 0, 0xFF, 0xFE, 2, 0, 'h', 'i'}));

    // Skips the first int and spans exactly the little-endian int and the short, 4 + 2 bytes, so
    // nothing remains at the end.
    const auto reader = RZDataReader(*writer.getBuff()).createSubReader(4, 6);
    uint32_t little = 0;
    int16_t negative = 0;
    reader->readUInt(little, kEndianLittle);
    reader->readShort(negative, kEndianBig);
    EXPECT_EQ(little, 258u);
    EXPECT_EQ(negative, -2);
    EXPECT_EQ(reader->getRemaining(), 0);
}

TEST(DataWriter, GrowsByABlockOrByWhatIsNeeded) {
    // One byte past 1024 adds a second block of 1024, while 3000 is more than two blocks hold and
    // gets exactly that capacity.
    for (const auto& [count, capacity] : {std::pair{1024, 1024}, {1025, 2048}, {3000, 3000}}) {
        RZDataWriter writer;
        writer.writeBytes(std::string(count, 'x').data(), count);
        EXPECT_EQ(writer.getBuff()->getCapacity(), capacity);
    }
}

TEST(DataWriter, GrowthKeepsWhatWasWrittenPastTheDataSize) {
    RZDataWriter writer;
    // A write at an explicit offset moves neither the cursor nor the data size, so these bytes lie
    // beyond what the writer counts as data.
    writer.writeUTF8("a", kEndianBig, 100);
    EXPECT_EQ(writer.getCurOffset(), 0);
    EXPECT_EQ(writer.getDataSize(), 0);
    writer.createSubWriter(200, 0)->writeByte('b');

    // Forces the buffer to grow while the data size is still 0. A growth that copied only the
    // counted data would lose the bytes at 100 and 200.
    writer.skip(5000);
    const Bytes bytes = written(writer);
    ASSERT_EQ(bytes.size(), 5000u);
    EXPECT_EQ(Bytes(&bytes[100], &bytes[103]), (Bytes{0, 1, 'a'}));
    EXPECT_EQ(bytes[200], 'b');
}

TEST(DataWriter, RefusesPositionsOutsideAnyBuffer) {
    RZDataWriter writer;
    // Four bytes from here would end beyond the range of an int.
    EXPECT_EQ(writer.writeInt(1, kEndianBig, INT_MAX - 1), -1);
    writer.setCurOffset(-8);
    EXPECT_EQ(writer.writeUTF8("text"), -1);
}

TEST(DataWriter, CutsAnOverlongTextBetweenCharacters) {
    std::string text = "a";
    while (text.size() < 70000) text += "英";
    RZDataWriter writer;
    writer.writeUTF8(text);

    std::string read;
    EXPECT_EQ(RZDataReader(*writer.getBuff()).readUTF8(read), 0);
    // The 16-bit length allows 65535 bytes. One letter and 21844 characters of 3 bytes make 65533,
    // and one more character would make 65536.
    EXPECT_TRUE(read == text.substr(0, 65533));
}

TEST(Scrambler, RestoresEveryByteValue) {
    Bytes plain(256);
    std::iota(plain.begin(), plain.end(), 0);
    Bytes bytes = plain;
    RZEncrypt::simEncrypt(bytes.data(), 256);
    // Without this, a scrambler that changed nothing would pass.
    EXPECT_NE(bytes, plain);
    RZEncrypt::simDecrypt(bytes.data(), 256);
    EXPECT_EQ(bytes, plain);
}

TEST(Compression, RestoresDataOfAnyLengthAndDensity) {
    std::minstd_rand random;
    for (const size_t size : {0, 13, 1024, 2048, 100000}) {
        // A variety of 1 gives only zeros, which pack tightly; 256 gives noise, which hardly packs
        // at all.
        for (const unsigned variety : {1, 256}) {
            Bytes plain(size);
            for (uint8_t& byte : plain) byte = uint8_t(random() % variety);
            RZDataReader packed(deflated(plain));
            RZDataWriter unpacked;
            EXPECT_EQ(ZlibWorker::inflateBuff(&packed, &unpacked), 0) << size;
            EXPECT_TRUE(written(unpacked) == plain) << size;
        }
    }
}

TEST(Compression, ADamagedStreamIsADataError) {
    const Bytes packed = deflated(Bytes(5000, 'x'));
    // Empty input and a stream that lacks just its last byte must give zlib's data error, -3, as
    // plain garbage does.
    for (const Bytes& damaged : {Bytes{}, Bytes(packed.begin(), packed.end() - 1), Bytes(20, 0xAB)}) {
        RZDataReader reader(damaged);
        RZDataWriter writer;
        EXPECT_EQ(ZlibWorker::inflateBuff(&reader, &writer), -3);
    }
}
