// Stands between the sockets and a service, and spoils single commands on demand so that tests can see how the client
// copes. Each fault applies to the next request with its code, once.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "server/net/Connection.h"

namespace server {

class EventLoop;

struct Fault {
    enum Kind { kRefuse, kDelay, kHold, kIgnore };

    Kind kind = kIgnore;
    // The result of a refusal, or the milliseconds of a delay.
    uint32_t value = 0;
};

class FaultInjector : public FrameService {
public:
    FaultInjector(EventLoop& loop, FrameService& service) : m_loop(loop), m_service(service) {}

    void add(uint32_t code, Fault fault) { m_faults[code].push_back(fault); }
    // Lets held replies go, and forgets the holds that no request has met yet.
    void release();
    // Whether a request has met a hold, and its reply is being kept back.
    bool isHolding() const;
    // Whether a request has met an ignore on a connection that is still open.
    bool isIgnoring() const;
    // Whether a fault of that kind still waits for a request with its code, or with this code.
    bool hasUnmet(Fault::Kind kind, std::optional<uint32_t> code = std::nullopt) const;

    void onFrame(const ConnectionPtr& connection, const Frame& request) override;
    void onClose(const ConnectionPtr& connection) override;

private:
    class Gate;

    EventLoop& m_loop;
    FrameService& m_service;
    std::map<uint32_t, std::deque<Fault>> m_faults;
    std::map<ConnectionPtr, std::shared_ptr<Gate>> m_gates;
};

}  // namespace server
