/*
 * Writes files through the writer and reads them back, each test in temporary folders of its own.
 * The cases fix when a file is replaced, extended or left as it was, which names are refused, and
 * which of the two folders, package or writable, a call looks in.
 */
#include "io/RZFileLocation.h"
#include "io/RZFileReader.h"
#include "io/RZFileWriter.h"
#include "tests/support/TempFolders.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <csignal>

using namespace rzio;
using stage::Files;

namespace {

class File : public testing::Test {
protected:
    File() { folders.useEmptyPackage(); }

    static int write(const std::string& path, const std::string& text, bool replace) {
        const auto writer = RZFileWriter::open(path, replace);
        if (!writer) return -1;
        writer->writeBytes(text.data(), static_cast<int>(text.size()));
        // The result of writeBytes is not looked at, since closing reports whether the file was
        // written.
        return writer->closeFile();
    }

    static std::optional<std::string> read(const std::string& path) {
        return Files::read(RZFileLocation::getWriteablePath(path));
    }

    TempFolders folders;
};

}  // namespace

TEST_F(File, ReplacesOrAppendsAndMakesTheFolders) {
    EXPECT_EQ(write("a/b/c.bin", "a long text", true), 0);
    // Written over the old text without cutting it, this would leave "shortg text".
    EXPECT_EQ(write("a/b/c.bin", "short", true), 0);
    EXPECT_EQ(write("a/b/c.bin", "er", false), 0);
    EXPECT_EQ(read("a/b/c.bin"), "shorter");

    EXPECT_EQ(write("a/b/c.bin", "", true), 0);
    EXPECT_EQ(read("a/b/c.bin"), "");
    // An empty file exists but cannot be opened for reading.
    EXPECT_EQ(RZFileReader::open("a/b/c.bin", true), nullptr);
}

TEST_F(File, AWriterThatIsDroppedStillWrites) {
    // The writer is a temporary that ends with this statement, so its destructor has to finish the
    // file before the next line opens it.
    RZFileWriter::open("value.bin", true)->writeUInt(3000);
    uint32_t value = 0;
    EXPECT_EQ(RZFileReader::open("value.bin", true)->readUInt(value), 0);
    EXPECT_EQ(value, 3000u);
}

TEST_F(File, AShortWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_EQ(write("res.db", "old", true), 0);

    // The size limit holds for every file of the process, so only a child may set it.
    const auto writeToAFullDisk = [] {
        const rlimit small{100, 100};
        // By default this signal kills a process that exceeds the limit; when it is ignored, the
        // write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        // Leaves the child at once, with status 0 only if the write of 5000 bytes reported a
        // failure.
        _exit(write("res.db", std::string(5000, 'x'), true) == -1 ? 0 : 1);
    };
    EXPECT_EXIT(writeToAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read("res.db"), "old");
}

TEST_F(File, RefusesNamesThatLeaveTheWritableFolder) {
    // The last name goes down one folder and up two, so it ends outside as well.
    for (const char* path : {"", "/tmp/x", "../x", "a/../../x"})
        EXPECT_EQ(RZFileWriter::open(path, true), nullptr) << path;
}

TEST_F(File, KeepsThePackageAndTheWritableFolderApart) {
    Files::write(folders.path("package/shipped"), "1");
    write("made", "2", true);
    for (const bool inWritable : {false, true}) {
        // The flag here is true for the package, the opposite of the one that RZFileReader::open
        // takes.
        EXPECT_EQ(RZFileLocation::isFileExist("made", !inWritable), inWritable);
        EXPECT_EQ(RZFileLocation::isFileExist("shipped", !inWritable), !inWritable);
        EXPECT_EQ(RZFileReader::open("made", inWritable) != nullptr, inWritable);
        EXPECT_EQ(RZFileReader::open("shipped", inWritable) != nullptr, !inWritable);
    }
}
