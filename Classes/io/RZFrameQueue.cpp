#include "io/RZFrameQueue.h"

#include <algorithm>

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

size_t RZFrameQueue::count(const std::function<bool(const RZDataBuff&)>& fits) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::count_if(m_frames, [&](const auto& frame) { return fits(*frame); });
}

void RZFrameQueue::clear() {
    const std::lock_guard lock(m_mutex);
    m_frames.clear();
}

}  // namespace rzio
