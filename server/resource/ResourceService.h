// The resource server: tells a client which records and files it lacks, and hands out the records.
#pragma once

#include <map>
#include <optional>

#include "server/net/Connection.h"
#include "server/player/Ids.h"
#include "server/wire/Result.h"

namespace server {

class Accounts;
class Downloads;
class WireReader;

class ResourceService : public FrameService {
public:
    ResourceService(const Accounts& accounts, const Downloads& downloads, std::string configurationPath);

    void onFrame(const ConnectionPtr& connection, const Frame& request) override;
    void onClose(const ConnectionPtr& connection) override { m_admitted.erase(connection); }
    // Closes the player's connections, once the token that they showed is no longer his.
    void dismiss(UserId user);

private:
    Result handle(const ConnectionPtr& connection, uint32_t code, WireReader& in, WireWriter& out);
    void listRecords(uint32_t clientVersion, WireWriter& out);
    void listFiles(WireWriter& out) const;
    Result sendRecords(const std::vector<uint32_t>& ids, WireWriter& out);
    // Encoded on first use, since most clients are up to date.
    const std::map<uint32_t, Bytes>& records();

    const Accounts& m_accounts;
    const Downloads& m_downloads;
    std::string m_configurationPath;
    std::optional<std::map<uint32_t, Bytes>> m_records;
    // The connections that have shown a valid token, with its player.
    std::map<ConnectionPtr, UserId> m_admitted;
};

}  // namespace server
