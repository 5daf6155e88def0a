// The base of every screen and popup. It fills the window, adapts the design size to it through a stretched
// background node and a fitted content node, and plays the open and close animations.
#pragma once

#include "stage/scene/Node.h"

class RZDrawLayer : public stage::Node {
public:
    enum ScaleType : int {
        kScaleStretch = 0,  // The design area fills the window.
        kScaleFit = 1,      // The design area keeps its shape and is all visible.
    };

    enum DrawLayerAniType : int {
        kAniNone = -1,
        // A move overshoots the destination, swings back and settles. The layer starts on the side it comes from.
        kAniMoveDown = 0,
        kAniMoveUp = 1,
        kAniMoveRight = 2,
        kAniMoveLeft = 3,
        kAniScaleBig = 4,
        kAniScaleSmall = 5,
    };

    bool init() override;

    // Each takes design coordinates and ignores null. A custom node is placed like the other two, above them.
    virtual void addBgNode(stage::Node* node);
    virtual void addContentNode(stage::Node* node);
    virtual void addCustomNode(stage::Node* node, ScaleType type);
    // Null before `init`.
    stage::Node* getBgNode() const { return m_nodes.at(kBgIndex); }
    stage::Node* getContentNode() const { return m_nodes.at(kContentIndex); }

    // From window coordinates to design coordinates.
    virtual stage::Vec2 touchPToBgP(const stage::Vec2& point) const;
    virtual stage::Vec2 touchPToContentP(const stage::Vec2& point) const;

    // Shown, covered by a new group, uncovered, closed. Being covered stops the layer's actions and timers.
    virtual void didStart() {}
    virtual void didPause() {}
    virtual void didResume() {}
    virtual void didStop() {}

    // Every animation ends with the type `kAniNone`, which never ends by itself: set the type before each one.
    virtual void setLayerAniType(DrawLayerAniType type) { m_aniType = type; }
    DrawLayerAniType getLayerAniType() const { return m_aniType; }
    virtual void setLayerAniStartPos(const stage::Vec2& position) { m_aniStartPos = position; }
    virtual void setLayerAniDestPos(const stage::Vec2& position) { m_aniDestPos = position; }
    // Whether an animation begins at the start position; `kAniScaleBig` then also travels to the destination.
    virtual void setLayerMoveAniValid(bool valid) { m_moveValid = valid; }
    virtual bool isDisppearLayerAni() const { return m_closing; }
    virtual void startLayerAni(bool disappear);
    virtual bool isLayerAniStart() const { return m_aniRunning; }
    virtual void stopLayerAni();
    // One step, whatever the frame time.
    virtual void updateLayerAni(float dt);

private:
    using Axis = float stage::Vec2::*;

    static constexpr size_t kBgIndex = 0;
    static constexpr size_t kContentIndex = 1;

    void attachNode(stage::Node* node, ScaleType type);
    void ensureStandardNodes();

    void _updateLayerMoveAni(Axis axis, int direction);
    void _updateLayerScaleBigAni();
    void _updateLayerScaleSmallAni();
    void setCoordinate(Axis axis, int value);
    bool stepToward(Axis axis, int target, float step);

    stage::RefVector<stage::Node> m_nodes;
    stage::Vec2 m_aniStartPos;
    stage::Vec2 m_aniDestPos;
    DrawLayerAniType m_aniType = kAniNone;
    bool m_aniRunning = false;
    bool m_moveValid = false;
    float m_aniSpeed = 0;
    int m_aniFrame = 0;  // For a move, its phase.
    bool m_closing = false;
};
