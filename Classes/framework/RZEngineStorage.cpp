// Files, settings, databases and compression.
#include "framework/RZEngine.h"

#include "io/RZFileLocation.h"
#include "io/RZFileReader.h"
#include "io/RZFileWriter.h"
#include "io/RZSqlite.h"
#include "stage/base/UserSettings.h"
#include "zlib/ZlibWorker.h"

using namespace rzio;

namespace engine {

std::string RZEngine::getWriteablePath(const std::string& name) {
    return RZFileLocation::getWriteablePath(name);
}

bool RZEngine::isFileExist(const std::string& path, bool searchPaths) {
    return RZFileLocation::isFileExist(path, searchPaths);
}

std::unique_ptr<RZFileReader> RZEngine::openFileToRead(const std::string& path, bool inWritable) {
    return RZFileReader::open(path, inWritable);
}

// The reader is taken by value, so it is closed and then deleted when the call ends. Null, as a
// failed opening gives it, is ignored.
void RZEngine::closeReadingFile(std::unique_ptr<RZFileReader> reader) {
    if (reader) reader->closeFile();
}

std::unique_ptr<RZFileWriter> RZEngine::openFileToWrite(const std::string& path, bool replace) {
    return RZFileWriter::open(path, replace);
}

int RZEngine::closeWritingFile(std::unique_ptr<RZFileWriter> writer) {
    // A null writer counts as a failure, so the result of a failed `openFileToWrite` can be passed
    // straight in and still yields -1.
    return writer ? writer->closeFile() : -1;
}

stage::UserSettings* RZEngine::getUserSettings() {
    return stage::UserSettings::getInstance();
}

void RZEngine::flushDefaultData() {
    // Goes through `getUserSettings`, so it flushes the same shared object that callers change.
    getUserSettings()->flush();
}

std::unique_ptr<RZSqlite> RZEngine::openDb(const std::string& name, const std::string& createSql) {
    return RZSqlite::openWritable(name, createSql);
}

// Ownership moves in with the argument: the database is closed first and its object deleted on
// return.
void RZEngine::closeDb(std::unique_ptr<RZSqlite> db) {
    if (db) db->closeDb();
}

// The reader and the writer are short-lived views on the caller's two buffers, which stay the
// caller's.
int RZEngine::deflateBuff(RZDataBuff* source, RZDataBuff* destination) {
    if (!source || !destination) return -1;
    RZDataReader reader(*source);
    RZDataWriter writer(*destination);
    // Callers see just two outcomes: a worker code of 1 or -3 becomes -1 alike.
    return ZlibWorker::deflateBuff(&reader, &writer, ZlibWorker::kDefaultLevel) == 0 ? 0 : -1;
}

int RZEngine::inflateBuff(RZDataBuff* source, RZDataBuff* destination) {
    if (!source || !destination) return -1;
    RZDataReader reader(*source);
    RZDataWriter writer(*destination);
    // The code is kept aside because the flush below has to run after a failure too, before the
    // outcome is returned.
    const int code = ZlibWorker::inflateBuff(&reader, &writer);
    // An empty stream writes nothing, which would leave the destination's old size.
    writer.flush();
    return code == 0 ? 0 : -1;
}

}  // namespace engine
