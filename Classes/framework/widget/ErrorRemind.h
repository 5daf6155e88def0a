// A one-line hint in a small frame that rests for a second, drifts upward and removes itself. A tap anywhere
// dismisses it, and still reaches the screen below.
#pragma once

#include "stage/scene/Layer.h"

namespace stage {
class Sprite;
}

class ErrorRemind : public stage::Layer {
public:
    using EndCallback = std::function<void(stage::Ref* sender)>;

    static ErrorRemind* create() { return stage::create<ErrorRemind>(); }
    ~ErrorRemind() override;

    bool init() override;
    void update(float dt) override;

    void setErrorLabel(const std::string& text);
    // The frame's centre, in design coordinates.
    void setRemindPosition(const stage::Vec2& position);
    stage::Vec2 getErrorLabelPosition() const;
    // Called, without a sender, at the end of the drift or on a tap. After a tap the box then stays for its owner to
    // remove.
    void setMoveEndCallFun(EndCallback callback) { m_endCallback = std::move(callback); }

private:
    enum class Phase { kWaiting, kDrifting, kEnded };

    void listenForTaps();
    void dismiss();
    void stop();
    void notifyEnd();

    stage::RefPtr<stage::Sprite> m_background;
    Phase m_phase = Phase::kWaiting;
    float m_waitedTime = 0;
    float m_travelled = 0;
    EndCallback m_endCallback;
    stage::RefPtr<stage::TouchListener> m_touchListener;
};
