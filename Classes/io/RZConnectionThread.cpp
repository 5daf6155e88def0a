// The network thread's side of a connection.
#include "io/RZConnection.h"

#include "io/RZConnDelegate.h"
#include "io/RZDataReader.h"
#include "stage/base/Log.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <algorithm>
#include <array>
#include <cerrno>

namespace rzio {

namespace {

constexpr int kMaxSendPiece = 1024;

// Results of the receive step; anything below kGoOn means that the connection is lost.
constexpr int kGoOn = 1;
constexpr int kPeerClosed = 0;
constexpr int kBroken = -1;
constexpr int kNoBuffer = -2;

}  // namespace

void* RZConnection::threadFun(void* connection) {
    static_cast<RZConnection*>(connection)->update();
    return nullptr;
}

void RZConnection::update() {
    while (m_running && !m_exception && !m_lost) {
        if (selectConnect() <= 0) continue;
        if (isError()) {
            m_exception = true;
        } else if (readable() && readData() < kGoOn) {
            m_lost = true;
        } else if (writeable()) {
            if (!m_exception) writeData(true);
            if (!m_exception && m_readyToSend) writeData(false);
        }
    }
    m_running = false;
}

// Sleeps until there is something to do: the main thread signals each new frame and the stop, and a connect that
// fails makes the socket readable. A socket is nearly always writable, so that is watched only with a frame to send.
int RZConnection::selectConnect() {
    const bool canSend = m_immediate.hasWork() || (m_readyToSend && m_normal.hasWork());
    const auto events = static_cast<short>(POLLIN | POLLPRI | (canSend ? POLLOUT : 0));
    std::array<pollfd, 2> watched{{{m_socket, events, 0}, {m_wakeEvent, POLLIN, 0}}};
    m_isPolling = true;
    const int count = poll(watched.data(), watched.size(), -1);
    m_isPolling = false;

    m_socketEvents = watched[0].revents;
    if (watched[1].revents != 0) {
        eventfd_t signals = 0;
        eventfd_read(m_wakeEvent, &signals);
    }
    return count;
}

bool RZConnection::isError() const {
    return (m_socketEvents & (POLLPRI | POLLNVAL)) != 0;
}

bool RZConnection::readable() const {
    return (m_socketEvents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool RZConnection::writeable() const {
    return (m_socketEvents & POLLOUT) != 0;
}

// Asks only for the bytes that the length field or the frame still lacks, so frames never share a buffer.
int RZConnection::readData() {
    while (m_running) {
        if (!m_incoming) {
            m_incoming = m_delegate ? m_delegate->getReuseBuff() : nullptr;
            m_expectedLength = 0;
        }
        if (!m_incoming) {
            stage::log("get reuse buffer error!");
            return kNoBuffer;
        }

        const bool inLengthField = m_expectedLength == 0;
        const int goal = inLengthField ? kLengthFieldSize : m_expectedLength;
        m_incoming->expand(goal - m_incoming->getCapacity());
        const int count = _readData(*m_incoming, goal - m_incoming->getSize());
        if (count == 0) return kPeerClosed;
        if (count < 0) return handleReadError(errno);

        m_incoming->setSize(m_incoming->getSize() + count);
        if (m_incoming->getSize() < goal) break;
        if (!inLengthField) {
            pushReadBuff(std::move(m_incoming));
        } else if (!acceptLengthField()) {
            return kBroken;
        }
    }
    return kGoOn;
}

bool RZConnection::acceptLengthField() {
    RZDataReader(*m_incoming).readInt(m_expectedLength, kEndianBig);
    if (m_expectedLength > kLengthFieldSize && m_expectedLength <= kMaxFrameSize) return true;
    stage::log("connect %d bad frame length:%d", m_socket, m_expectedLength);
    m_exception = true;
    return false;
}

int RZConnection::handleReadError(int code) {
    if (code == EAGAIN || code == ETIMEDOUT) return kGoOn;

    const bool broken = code == ECONNRESET || code == EPIPE;
    if (broken || code == ENOTCONN || code == ECONNREFUSED) {
        stage::log("connect %d read exception:%d", m_socket, code);
        m_exception = true;
    }
    if (broken) return kBroken;
    stage::log("connect %d read errno:%d", m_socket, code);
    return kGoOn;
}

void RZConnection::pushReadBuff(std::unique_ptr<RZDataBuff> frame) {
    (sm_holdsArrivals ? m_arriving : m_received).push(std::move(frame));
    if (!m_readyToSend) --m_unansweredCount;
    m_readyToSend = true;
}

void RZConnection::writeData(bool immediate) {
    Outbox& box = outbox(immediate);
    // The bytes of two frames must not mix on the wire.
    if (outbox(!immediate).offset > 0) return;

    while (m_running) {
        if (!box.frame) box.frame = popWriteBuff(immediate);
        if (!box.frame) return;

        const int piece = std::min(box.frame->getSize() - box.offset, kMaxSendPiece);
        const int count = _writeData(*box.frame, box.offset, piece);
        if (count < 0) return handleWriteError(errno);
        box.offset += count;
        if (count < piece) return;
        if (box.offset < box.frame->getSize()) continue;

        box.frame.reset();
        box.offset = 0;
        if (!immediate) {
            m_readyToSend = false;
            return;
        }
    }
}

void RZConnection::handleWriteError(int code) {
    if (code == ECONNRESET || code == EPIPE || code == ECONNREFUSED) {
        stage::log("connect %d write exception:%d", m_socket, code);
        m_exception = true;
    } else if (code != ETIMEDOUT) {
        stage::log("connect %d write errno:%d", m_socket, code);
    }
}

std::unique_ptr<RZDataBuff> RZConnection::popWriteBuff(bool immediate) {
    auto frame = outbox(immediate).queue.pop();
    // Only this thread lowers the count, so it cannot fall between the test and the step.
    if (m_pendingCount > 0) --m_pendingCount;
    return frame;
}

int RZConnection::_readData(RZDataBuff& buff, int count) const {
    return static_cast<int>(recv(m_socket, buff.getBuff() + buff.getSize(), static_cast<size_t>(count), MSG_DONTWAIT));
}

int RZConnection::_writeData(const RZDataBuff& buff, int offset, int count) const {
    constexpr int kFlags = MSG_DONTWAIT | MSG_NOSIGNAL;
    return static_cast<int>(send(m_socket, buff.getBuff() + offset, static_cast<size_t>(count), kFlags));
}

}  // namespace rzio
