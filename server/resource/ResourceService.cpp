/*
 * Answers each frame with one reply that carries the request's own command code. onFrame wraps the
 * body in a reader, and handle picks the work by command. A connection first has to ask for the
 * record list with a token that the accounts know; this enters it in m_admitted, and without that
 * entry requests for records or the file list fail. Record ids and bodies come from one encoded
 * map that records() builds and keeps.
 */
#include "server/resource/ResourceService.h"

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "config/player/ResCfg.h"
#include "server/login/Accounts.h"
#include "server/resource/ConfigurationFile.h"
#include "server/resource/Downloads.h"
#include "server/resource/RecordEncoder.h"
#include "server/wire/Commands.h"
#include "server/wire/WireReader.h"

namespace server {
namespace {

// As many as the client asks for at once; the replies of a client that named more would only pile up.
constexpr size_t kMaxRecordsPerRequest = 100;

}  // namespace

ResourceService::ResourceService(const Accounts& accounts, const Downloads& downloads, std::string configurationPath)
    : m_accounts(accounts), m_downloads(downloads), m_configurationPath(std::move(configurationPath)) {}

void ResourceService::onFrame(const ConnectionPtr& connection, const Frame& request) {
    WireReader in(request.body);
    WireWriter out;
    Result result = handle(connection, request.code, in, out);
    // The reader is asked only after handle has run, so its failure replaces even a kOk result,
    // and handle can read its arguments without checking each one.
    connection->send(Frame::reply(request.code, in.ok() ? result : kFailed, out.bytes()));
}

Result ResourceService::handle(const ConnectionPtr& connection, uint32_t code, WireReader& in, WireWriter& out) {
    if (code == kCmdGetResList) {
        auto user = m_accounts.findByToken(in.string());
        if (!user) return kFailed;
        m_admitted.insert_or_assign(connection, *user);
        connection->admit();
        closeOthers(m_admitted, connection, [&](UserId other) { return other == *user; });
        listRecords(in.u32(), out);
        return kOk;
    }
    if (!m_admitted.contains(connection)) return kFailed;
    if (code == kCmdGetResItem) return sendRecords(in.u32List(), out);
    if (code != kCmdGetFileList) return kFailed;
    listFiles(out);
    return kOk;
}

void ResourceService::dismiss(UserId user) {
    closeOthers(m_admitted, nullptr, [&](UserId other) { return other == user; });
}

// No history is kept, so a client of any other version gets every record.
void ResourceService::listRecords(uint32_t clientVersion, WireWriter& out) {
    uint32_t version = ResPool::getResCfg()->getResVersion();
    out.u32(version);
    // The version goes out in both cases; a client that already has it gets a count of 0, and
    // records() is not called for it.
    if (clientVersion == version) {
        out.u32(0);
    } else {
        out.list(records(), [&](const auto& record) { out.u32(record.first); });
    }
}

void ResourceService::listFiles(WireWriter& out) const {
    out.u32(!m_downloads.files().empty()).u32(m_downloads.version());
    out.list(m_downloads.files(), [&](const auto& file) { out.string(file.first); });
}

Result ResourceService::sendRecords(const std::vector<uint32_t>& ids, WireWriter& out) {
    if (ids.size() > kMaxRecordsPerRequest) return kFailed;
    out.u32(static_cast<uint32_t>(ids.size()));
    for (uint32_t id : ids) {
        auto record = records().find(id);
        // Comparing with the end from a second call works because records() returns the same map
        // each time. One unknown id fails the whole request; an id named twice is sent twice,
        // which keeps to the count written above.
        if (record == records().end()) return kFailed;
        out.append(record->second);
    }
    return kOk;
}

const std::map<uint32_t, Bytes>& ResourceService::records() {
    // The map is built once and kept as long as the service, so later changes to the database do
    // not show in it.
    if (!m_records) {
        QuietLog quiet;
        ResManage configuration(readOnlyUri(m_configurationPath));
        m_records = RecordEncoder(configuration).items();
    }
    return *m_records;
}

}  // namespace server
