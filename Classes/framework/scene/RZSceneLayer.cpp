/*
 * Hands each frame to the looper between `start` and `stop`; repeating either call changes
 * nothing.
 */
#include "framework/scene/RZSceneLayer.h"

#include "framework/scene/RZSceneLooper.h"

void RZSceneLayer::start() {
    if (m_started) return;
    scheduleUpdate();
    m_started = true;
}

void RZSceneLayer::stop() {
    if (!m_started) return;
    unscheduleUpdate();
    m_started = false;
}

void RZSceneLayer::update(float dt) {
    if (m_looper) m_looper->updateLogic(dt);
}
