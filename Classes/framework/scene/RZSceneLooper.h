// What a scene layer calls once a frame.
#pragma once

class RZSceneLooper {
public:
    virtual void updateLogic(float dt) = 0;

protected:
    ~RZSceneLooper() = default;
};
