#include "io/RZFrameQueue.h"

namespace rzio {

void RZFrameQueue::push(std::unique_ptr<RZDataBuff> frame) {
    const std::lock_guard lock(m_mutex);
    m_frames.push_back(std::move(frame));
}

std::unique_ptr<RZDataBuff> RZFrameQueue::pop() {
    const std::lock_guard lock(m_mutex);
    if (m_frames.empty()) return nullptr;
    auto frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

bool RZFrameQueue::isEmpty() const {
    const std::lock_guard lock(m_mutex);
    return m_frames.empty();
}

void RZFrameQueue::clear() {
    const std::lock_guard lock(m_mutex);
    m_frames.clear();
}

}  // namespace rzio
