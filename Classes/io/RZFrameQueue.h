// Frames on their way between the main thread and a network thread, oldest first.
#pragma once

#include "io/RZDataBuff.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace rzio {

class RZFrameQueue {
public:
    void push(std::unique_ptr<RZDataBuff> frame);
    // Null when the queue is empty.
    std::unique_ptr<RZDataBuff> pop();
    bool isEmpty() const;
    size_t count(const std::function<bool(const RZDataBuff&)>& fits) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<std::unique_ptr<RZDataBuff>> m_frames;
};

}  // namespace rzio
