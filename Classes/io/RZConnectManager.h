// Owns the open connections, each known by its socket as its id, and the pool of buffers they share.
// An id that matches no connection answers false or null and swallows what is sent to it.
#pragma once

#include "io/RZConnDelegate.h"

#include <mutex>
#include <string>
#include <vector>

namespace rzio {

class RZConnection;

class RZConnectManager final : public RZConnDelegate {
public:
    static void init();
    static void destroy();
    static RZConnectManager* getManager() { return sm_manager; }

    std::unique_ptr<RZDataBuff> getReuseBuff() override;
    // Keeps buffers of the usual size and drops those that have grown.
    void recycleBuff(std::unique_ptr<RZDataBuff> buff) override;

    // The new connection's id, or -1.
    int openConnectAddr(const std::string& address, uint16_t port);
    int openConnectHost(const std::string& host, uint16_t port);
    void closeConnect(int id);
    // Afterwards the connection is known by its new socket.
    void reopenConnect(int id);

    bool isConnectOpen(int id) const;
    bool isException(int id) const;
    bool isLoseConnect(int id) const;
    bool isBusy(int id) const;
    // Whether a request is queued or unanswered, or its reply not yet popped: on one connection, or on any.
    bool hasPendingRequest(int id) const;
    bool hasPendingRequest() const;
    bool isAwaitingReply() const;
    // Whether every connection has taken in all that its peer has sent so far.
    bool isSettled() const;
    size_t countReceived(int id, const std::function<bool(const RZDataBuff&)>& fits) const;
    // On any connection.
    size_t countUnsent(const std::function<bool(const RZDataBuff&)>& fits) const;
    // See RZConnection::setHoldsArrivals.
    void admitArrivals();

    void pushWriteBuff(int id, std::unique_ptr<RZDataBuff> frame, bool immediate);
    std::unique_ptr<RZDataBuff> popReadBuff(int id);

private:
    using Opener = int (RZConnection::*)(const std::string&, uint16_t);

    RZConnectManager();
    ~RZConnectManager();

    int open(Opener opener, const std::string& peer, uint16_t port);
    RZConnection* find(int id) const;

    static RZConnectManager* sm_manager;

    std::mutex m_poolMutex;
    std::vector<std::unique_ptr<RZDataBuff>> m_pool;
    // Last, so that the network threads end before the pool does.
    std::vector<std::unique_ptr<RZConnection>> m_connections;
};

}  // namespace rzio
