#include "io/RZConnectManager.h"

#include "io/RZConnection.h"

#include <algorithm>

namespace rzio {

RZConnectManager* RZConnectManager::sm_manager = nullptr;

RZConnectManager::RZConnectManager() = default;

RZConnectManager::~RZConnectManager() = default;

void RZConnectManager::init() {
    if (!sm_manager) sm_manager = new RZConnectManager();
}

void RZConnectManager::destroy() {
    delete sm_manager;
    sm_manager = nullptr;
}

std::unique_ptr<RZDataBuff> RZConnectManager::getReuseBuff() {
    const std::lock_guard lock(m_poolMutex);
    if (m_pool.empty()) return std::make_unique<RZDataBuff>();
    auto buff = std::move(m_pool.back());
    m_pool.pop_back();
    return buff;
}

void RZConnectManager::recycleBuff(std::unique_ptr<RZDataBuff> buff) {
    if (!buff || buff->getCapacity() > RZDataBuff::kBlockSize) return;
    buff->setSize(0);
    const std::lock_guard lock(m_poolMutex);
    m_pool.push_back(std::move(buff));
}

int RZConnectManager::open(Opener opener, const std::string& peer, uint16_t port) {
    auto connection = std::make_unique<RZConnection>();
    connection->setDelegate(this);
    const int id = (*connection.*opener)(peer, port);
    if (id >= 0) m_connections.push_back(std::move(connection));
    return id;
}

int RZConnectManager::openConnectAddr(const std::string& address, uint16_t port) {
    return open(&RZConnection::openConnectAddr, address, port);
}

int RZConnectManager::openConnectHost(const std::string& host, uint16_t port) {
    return open(&RZConnection::openConnectHost, host, port);
}

void RZConnectManager::closeConnect(int id) {
    std::erase_if(m_connections, [id](const auto& connection) { return connection->getSockId() == id; });
}

void RZConnectManager::reopenConnect(int id) {
    if (RZConnection* connection = find(id)) connection->reopenConnect();
}

RZConnection* RZConnectManager::find(int id) const {
    const auto found = std::ranges::find(m_connections, id, &RZConnection::getSockId);
    return found == m_connections.end() ? nullptr : found->get();
}

bool RZConnectManager::isConnectOpen(int id) const {
    const RZConnection* connection = find(id);
    return connection && connection->isConnectOpen();
}

bool RZConnectManager::isException(int id) const {
    const RZConnection* connection = find(id);
    return connection && connection->isException();
}

bool RZConnectManager::isLoseConnect(int id) const {
    const RZConnection* connection = find(id);
    return connection && connection->isLoseConnect();
}

bool RZConnectManager::isBusy(int id) const {
    const RZConnection* connection = find(id);
    return connection && connection->isBusy();
}

bool RZConnectManager::hasPendingRequest(int id) const {
    const RZConnection* connection = find(id);
    return connection && connection->hasPendingRequest();
}

bool RZConnectManager::hasPendingRequest() const {
    return std::ranges::any_of(m_connections, &RZConnection::hasPendingRequest);
}

bool RZConnectManager::isAwaitingReply() const {
    return std::ranges::any_of(m_connections, &RZConnection::isAwaitingReply);
}

bool RZConnectManager::isSettled() const {
    return std::ranges::all_of(m_connections, &RZConnection::isSettled);
}

size_t RZConnectManager::countReceived(int id, const std::function<bool(const RZDataBuff&)>& fits) const {
    const RZConnection* connection = find(id);
    return connection ? connection->countReceived(fits) : 0;
}

size_t RZConnectManager::countUnsent(const std::function<bool(const RZDataBuff&)>& fits) const {
    size_t count = 0;
    for (const auto& connection : m_connections) count += connection->countUnsent(fits);
    return count;
}

void RZConnectManager::admitArrivals() {
    for (const auto& connection : m_connections) connection->admitArrivals();
}

void RZConnectManager::pushWriteBuff(int id, std::unique_ptr<RZDataBuff> frame, bool immediate) {
    if (RZConnection* connection = find(id)) connection->pushWriteBuff(std::move(frame), immediate);
}

std::unique_ptr<RZDataBuff> RZConnectManager::popReadBuff(int id) {
    RZConnection* connection = find(id);
    return connection ? connection->popReadBuff() : nullptr;
}

}  // namespace rzio
