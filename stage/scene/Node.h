// An element of the scene graph: a place, a size and a tint, with children, actions, timers and touch listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/base/RefPtr.h"
#include "stage/base/RefVector.h"
#include "stage/render/DrawState.h"

namespace stage {

class Action;
class Job;
class Renderer;
class TouchListener;

class Node : public Ref {
public:
    using TimerCallback = std::function<void(float dt)>;

    static constexpr int kNoTag = -1;
    static constexpr unsigned kForever = ~0u;

    static Node* create();
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;
    virtual bool init() { return true; }

    // Placement. The position is that of the anchor, in the parent's space, whose origin is its bottom left corner.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    // The position is then the bottom left corner's; scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoresAnchor; }

    virtual void setContentSize(const Size& size);
    Size getContentSize() const { return m_size; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, m_scale.y); }
    void setScaleY(float scale) { setScale(m_scale.x, scale); }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    // Degrees, clockwise. It is the z of the 3D rotation, whose x and y turn the node in perspective.
    void setRotation(float degrees) { setRotation3D({m_rotation.x, m_rotation.y, degrees}); }
    float getRotation() const { return m_rotation.z; }
    void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return m_rotation; }

    // In the parent's space, and in the window's.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Whether a point of the window lies in the node's own rectangle.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    // Appearance. Tint and opacity always reach parts; opacity reaches children too when it cascades.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    virtual void setColor(const Color3& color) { m_color = Color4(color, m_color.a); }
    Color3 getColor() const { return m_color.rgb(); }
    virtual void setOpacity(uint8_t opacity) { m_color.a = opacity; }
    uint8_t getOpacity() const { return m_color.a; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadesOpacity = enabled; }
    Color3 getDisplayedColor() const { return getDisplayedTint().rgb(); }
    uint8_t getDisplayedOpacity() const { return getDisplayedTint().a; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }

    // Cuts off whatever the node, its parts and its children draw outside the node's own rectangle.
    void setClippingEnabled(bool enabled) { m_clips = enabled; }
    // Whether an ancestor cuts this point of the window off.
    bool isClippedAt(const Vec2& worldPoint) const;

    // Identity.
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // The file name of the picture, and the text, that this very node draws; empty when it draws none.
    virtual std::string getShownPicture() const { return {}; }
    virtual std::string getShownText() const { return {}; }

    // Children, kept in drawing order: by z, then as they were added. Null is ignored, a child of another node is
    // moved, and z and tag stay the child's own unless given.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    Node* getParent() const { return m_parent; }
    const RefVector<Node>& getChildren() const { return host().m_children; }
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Null also when the child is of another class.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return m_zOrder; }

    // Clean-up stops the actions, updates and timers of the removed nodes and of everything below them.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(getChildByTag(tag), cleanUp); }
    void removeFromParent(bool cleanUp = true);
    void cleanup();

    // Parts are the nodes that a node is made of, such as a button's pictures. They behave like children but are not
    // among them. Drawn in turn: children below z 0, parts below z 0, the node, the other parts, the other children.
    void addPart(Node* part, int zOrder = 0);
    void removePart(Node* part);
    const RefVector<Node>& getParts() const { return m_parts; }
    // This node and everything below it in drawing order, parts and hidden nodes included.
    std::vector<Node*> listInDrawOrder();

    // Actions, the update and timers advance only while the node is in the running scene.
    bool isRunning() const { return m_running; }
    // Returns what runs: the action, or a copy of it when it is already running somewhere.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Calls update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls back every `interval` seconds (0: every frame), `times` times in all. A timer that already runs under the
    // key takes the new values and keeps the time it has waited.
    void schedule(const std::string& key, float interval, TimerCallback callback, unsigned times = kForever);
    void scheduleOnce(const std::string& key, float delay, TimerCallback callback);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    // Every timer and the update.
    void unscheduleAllCallbacks();

    // The listener is served in this node's place in the drawing order, whether or not the node is visible, and
    // lasts as long as the node.
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return m_touchListeners; }
    // Makes the listeners of this node and of everything below it let touches through.
    void setTouchesBlocked(bool blocked) { m_blocksTouches = blocked; }
    bool areTouchesBlocked() const { return m_blocksTouches || (m_parent && m_parent->areTouchesBlocked()); }

    // Called after the node and its children have joined the running scene, and before they leave it.
    virtual void onEnter() {}
    virtual void onExit() {}

    // For the director, and for a node that drives another one outside the graph.
    void enterScene();
    void exitScene();
    void layoutTree();
    void drawTree(Renderer& renderer, const Transform& parentTransform, Color4 inheritedTint);

protected:
    // Called once a frame on every visible node, parents first, after the updates and whether or not the frame is
    // drawn. Deferred layout belongs here: draw() must change nothing that the game can see.
    virtual void updateLayout() {}
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    // Draws the node with its parts and children.
    virtual void drawContents(Renderer& renderer, const DrawState& state);

    // Makes a part keep this node's children, as the container of a scrolling view does. Null ends that.
    void setChildHost(Node* part) { m_childHost = part; }
    // Called on the children's actual parent.
    virtual void onChildAdded(Node* /*child*/) {}
    virtual void onChildRemoved(Node* /*child*/) {}

private:
    friend class Scheduler;

    Node& host() { return m_childHost ? m_childHost->host() : *this; }
    const Node& host() const { return m_childHost ? m_childHost->host() : *this; }
    RefVector<Node>& listHolding(const Node& node) { return node.m_isPart ? m_parts : m_children; }
    bool canAdopt(const Node* node) const;
    void attach(Node& node, int zOrder, bool asPart);
    void detach(Node& node, bool cleanUp);
    void insertByZOrder(Node& node);
    RefVector<Node> holdPartsAndChildren() const;
    template <class OnOther, class OnSelf>
    void forEachInDrawOrder(OnOther onOther, OnSelf onSelf) const;
    void appendInDrawOrder(std::vector<Node*>& nodes);

    Color4 getDisplayedTint() const;
    Color4 tintPassedTo(const Node& node, Color4 displayed) const;

    void addJob(std::shared_ptr<Job> job);
    void cancelJobs(const std::function<bool(const Job&)>& isMeant);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    Vec3 m_rotation;
    mutable Transform m_transform;
    mutable bool m_transformIsStale = false;
    bool m_ignoresAnchor = false;

    Color4 m_color = color::kWhite;
    BlendMode m_blend = BlendMode::Normal;
    bool m_visible = true;
    bool m_cascadesOpacity = false;
    bool m_clips = false;

    int m_tag = kNoTag;
    std::string m_name;

    Node* m_parent = nullptr;
    Node* m_childHost = nullptr;
    RefVector<Node> m_children;
    RefVector<Node> m_parts;
    int m_zOrder = 0;
    bool m_isPart = false;
    bool m_running = false;
    bool m_blocksTouches = false;

    std::vector<std::shared_ptr<Job>> m_jobs;
    std::vector<RefPtr<TouchListener>> m_touchListeners;
};

// Keeps a node and its ancestors alive, for a handler that may close its own screen. Null gives an empty list.
[[nodiscard]] RefVector<Node> holdWithAncestors(Node* node);

}  // namespace stage
