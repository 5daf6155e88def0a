/*
 * Puts a gate between each connection and the service, so that replies can be kept back without
 * the service knowing. A request uses up the oldest fault set for its code. A refusal or an ignore
 * ends the matter there, while a hold or a delay shuts the gate and still lets the service do its
 * work. Frames then wait in the gate until every reason for keeping it shut has gone.
 */
#include "server/control/FaultInjector.h"

#include <algorithm>
#include <utility>

#include "server/net/EventLoop.h"

namespace server {

// What the service sees of a connection. While it is shut, frames queue up behind it in their order.
class FaultInjector::Gate : public Connection {
public:
    explicit Gate(ConnectionPtr connection) : m_connection(std::move(connection)) {}

    void send(const Frame& frame) override {
        // Every frame joins the queue, even when the gate is open, so none can overtake those
        // already waiting.
        m_waiting.push_back(frame);
        flush();
    }
    void close() override { m_connection->close(); }
    void admit() override { m_connection->admit(); }
    void awaitEntry() override { m_connection->awaitEntry(); }

    void setHeld(bool held) {
        m_held = held;
        flush();
    }
    bool isHeld() const { return m_held; }
    void markIgnored() { m_ignored = true; }
    bool hasIgnored() const { return m_ignored; }
    void beginDelay() { ++m_delays; }
    void endDelay() {
        --m_delays;
        flush();
    }

private:
    void flush() {
        if (m_held || m_delays > 0) return;
        // The queue is emptied before the first frame goes out, so that whatever is added
        // meanwhile starts a fresh one.
        for (const Frame& frame : std::exchange(m_waiting, {})) m_connection->send(frame);
    }

    ConnectionPtr m_connection;
    std::vector<Frame> m_waiting;
    bool m_held = false;
    // A request has gone unanswered, which leaves the client waiting until the link goes.
    bool m_ignored = false;
    // A count, since delays can overlap. With 100 and 300 milliseconds begun together, the first
    // to end leaves 1 and the gate opens after 300.
    int m_delays = 0;
};

void FaultInjector::release() {
    for (auto& [code, faults] : m_faults) {
        // Other kinds of fault stay, and a running delay keeps its gate shut. The list for a code
        // may end up empty, which onFrame allows for.
        std::erase_if(faults, [](const Fault& fault) { return fault.kind == Fault::kHold; });
    }
    for (auto& [connection, gate] : m_gates) gate->setHeld(false);
}

bool FaultInjector::isHolding() const {
    return std::ranges::any_of(m_gates, [](const auto& entry) { return entry.second->isHeld(); });
}

bool FaultInjector::isIgnoring() const {
    return std::ranges::any_of(m_gates, [](const auto& entry) { return entry.second->hasIgnored(); });
}

bool FaultInjector::hasUnmet(Fault::Kind kind, std::optional<uint32_t> code) const {
    return std::ranges::any_of(m_faults, [kind, code](const auto& entry) {
        return (!code || entry.first == *code) &&
               std::ranges::any_of(entry.second, [kind](const Fault& fault) { return fault.kind == kind; });
    });
}

void FaultInjector::onFrame(const ConnectionPtr& connection, const Frame& request) {
    // The service must meet the same gate for every frame of a connection, so it is made once and
    // kept.
    std::shared_ptr<Gate>& gate = m_gates[connection];
    if (!gate) gate = std::make_shared<Gate>(connection);

    auto found = m_faults.find(request.code);
    if (found != m_faults.end() && !found->second.empty()) {
        Fault fault = found->second.front();
        found->second.pop_front();
        switch (fault.kind) {
            case Fault::kIgnore: return gate->markIgnored();
            case Fault::kRefuse: return gate->send(Frame::reply(request.code, fault.value));
            // The gate is shut before the service sees the request, or a reply given at once would
            // get through.
            case Fault::kHold: gate->setHeld(true); break;
            case Fault::kDelay:
                gate->beginDelay();
                // The timer holds its own share of the gate, which therefore outlives a connection
                // closed in the meantime.
                m_loop.after(std::chrono::milliseconds(fault.value), [gate] { gate->endDelay(); });
                break;
        }
    }
    m_service.onFrame(gate, request);
}

void FaultInjector::onClose(const ConnectionPtr& connection) {
    // A connection that never sent a frame has no gate, and the service is not told of its end.
    if (auto entry = m_gates.extract(connection)) m_service.onClose(entry.mapped());
}

}  // namespace server
