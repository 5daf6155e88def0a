// One step of a lesson: the screen is darkened, and either a narrator speaks or a finger points at a hole. The overlay
// takes the touches for as long as it is in the scene, and goes with its owner. When its step is done it removes
// itself and calls back; no touch passes through the hole, so the callback does what the control would have done.
#pragma once

#include <functional>
#include <string>

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
class Touch;
}  // namespace stage

struct GuideHole {
    // The picture whose shape is cut out.
    std::string stencil;
    // The hole stays on this node's centre, wherever that moves; `position` is then an offset from there. Without a
    // target it is the hole's centre in the design area.
    stage::Node* target = nullptr;
    stage::Vec2 position = {};
    // The area that counts as a hit, by default the stencil's, and its offset from the hole's centre.
    stage::Size hitSize = {};
    stage::Vec2 hitOffset = {};
    // How far the finger's centre lies below the hole's, in finger heights. At a half its tip is on the centre.
    float fingerDrop = 0.5f;
    // At 1 the stencil's whole rectangle is cut out.
    float alphaThreshold = 0.5f;
    uint8_t dimOpacity = 178;
};

class GuideOverlay : public stage::Node {
public:
    using DoneCallback = std::function<void()>;

    static constexpr const char* kNarrator = "UIGuide/xiaoya.png";
    static constexpr int kZOrder = 200;

    // The owner is a screen's content node or any unscaled node in it: the overlay finds the design area by itself.
    // The tutorial's two kinds take every touch in the window before anything else does. Any tap ends a dialogue; a
    // touch that begins in the hole ends the other, wherever it is released.
    static GuideOverlay* showDialogue(stage::Node* owner, const std::string& text, DoneCallback onDone,
                                      const std::string& portrait = kNarrator);
    static GuideOverlay* showHole(stage::Node* owner, const GuideHole& hole, DoneCallback onDone);
    // For an animation between two steps, during which a tap on a bar would leave the tutorial behind. It shows
    // nothing, and stays until it is removed.
    static GuideOverlay* holdTouches(stage::Node* owner);
    // The lessons of newly opened features block only what is drawn beneath them, and the hole wants a whole tap.
    static GuideOverlay* showLockDialogue(stage::Node* owner, const std::string& text, DoneCallback onDone);
    static GuideOverlay* showLockHole(stage::Node* owner, const GuideHole& hole, DoneCallback onDone);

    ~GuideOverlay() override;

    // The dialogue's box, for a skip button; null around a hole.
    stage::Node* getBox() const { return m_box; }
    // The middle of the area that ends the step, in the window.
    stage::Vec2 getTapPoint() const;

    void onEnter() override;
    void onExit() override;

protected:
    void updateLayout() override;

private:
    GuideOverlay(bool exclusive, DoneCallback onDone);

    void buildDialogue(const std::string& text, const std::string& portrait);
    void buildHole(const GuideHole& hole);
    void alignWithDesignArea();
    void placeHole();
    bool isHit(const stage::Vec2& worldPoint) const;
    void touchEnded(const stage::Touch& touch);

    bool m_exclusive;
    DoneCallback m_onDone;
    stage::RefPtr<stage::TouchListener> m_listener;
    stage::Node* m_box = nullptr;

    GuideHole m_hole;
    stage::RefPtr<stage::Node> m_target;
    stage::Sprite* m_stencil = nullptr;
    stage::Node* m_finger = nullptr;
};
