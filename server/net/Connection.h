// One client's framed connection, and the service that answers on it. Both live on the event loop's thread.
#pragma once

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
};

using ConnectionPtr = std::shared_ptr<Connection>;

class FrameService {
public:
    virtual ~FrameService() = default;

    virtual void onFrame(const ConnectionPtr& connection, const Frame& request) = 0;
    virtual void onClose(const ConnectionPtr&) {}
};

}  // namespace server
