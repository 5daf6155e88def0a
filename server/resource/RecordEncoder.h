// Turns the records of a configuration database into the items of the resource server's record stream.
#pragma once

#include <cstdint>
#include <map>

#include "server/wire/WireWriter.h"

class ResManage;

namespace server {

class RecordEncoder {
public:
    explicit RecordEncoder(ResManage& database) : m_database(database) {}

    uint32_t version() const;
    // Every record by its id: the type word, then the body. File names are sent without the folder that the client's
    // database puts in front of them again.
    std::map<uint32_t, Bytes> items() const;

private:
    ResManage& m_database;
};

}  // namespace server
