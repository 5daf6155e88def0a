// The first child of a scene: it holds the screens on show, and its per-frame update is the game's main loop.
#pragma once

#include "stage/scene/Layer.h"

class RZSceneLooper;

class RZSceneLayer : public stage::Layer {
public:
    static RZSceneLayer* create() { return stage::create<RZSceneLayer>(); }

    void setLooper(RZSceneLooper* looper) { m_looper = looper; }
    RZSceneLooper* getLooper() const { return m_looper; }

    void start();
    bool isStart() const { return m_started; }
    void stop();

    void update(float dt) override;

private:
    bool m_started = false;
    RZSceneLooper* m_looper = nullptr;
};
