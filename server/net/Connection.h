// One client's framed connection, and the service that answers on it. Both live on the event loop's thread.
#pragma once

#include <map>
#include <memory>

#include "server/wire/Frame.h"

namespace server {

class Connection {
public:
    virtual ~Connection() = default;

    // Does nothing once the connection is closed.
    virtual void send(const Frame& frame) = 0;
    virtual void close() = 0;
    // The client has shown who it is: it may stay, and is never given up for a newcomer.
    virtual void admit() = 0;
    // The client speaks for nobody again, having left or shown a bad token: as one that never entered, it has the entry
    // time to enter, and may be given up for a newcomer.
    virtual void awaitEntry() = 0;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// Closes and forgets the connections other than `kept` whose value `isSame` picks: a player keeps one connection to
// each port, so that one token cannot take up the room meant for others.
template <class Value>
void closeOthers(std::map<ConnectionPtr, Value>& connections, const ConnectionPtr& kept, auto isSame) {
    std::erase_if(connections, [&](const auto& entry) {
        if (entry.first == kept || !isSame(entry.second)) return false;
        entry.first->close();
        return true;
    });
}

class FrameService {
public:
    virtual ~FrameService() = default;

    virtual void onFrame(const ConnectionPtr& connection, const Frame& request) = 0;
    virtual void onClose(const ConnectionPtr&) {}
};

}  // namespace server
