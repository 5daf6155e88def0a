// The base of every scene's controller: it builds the scene, runs its main loop, and keeps its screens on a stack
// of groups. A group is a full screen with the popups over it; only the top group is attached to the scene.
#pragma once

#include "framework/notify/ModelListener.h"
#include "framework/scene/RZSceneLooper.h"
#include "stage/base/RefPtr.h"
#include "stage/base/RefVector.h"

#include <memory>
#include <vector>

class RZDrawLayer;
class RZLayerGroup;
class RZSceneLayer;

namespace stage {
class Scene;
}

class RZSceneControl : public ModelListener, public RZSceneLooper {
public:
    // The control of the scene on show, or null.
    static RZSceneControl* getRunning();

    RZSceneControl() = default;
    RZSceneControl(const RZSceneControl&) = delete;
    RZSceneControl& operator=(const RZSceneControl&) = delete;
    virtual ~RZSceneControl();

    void updateForCommand(uint32_t code, uint32_t result, const void* data) override;

    // Replaces any earlier scene with an empty one, and calls `loadRes`.
    virtual stage::Scene* buildScene();
    // Drops the layers without calling their hooks.
    virtual void destroyScene();

    // The network is pumped only while the control listens.
    virtual void listenModelUpdate();
    virtual void stopListenModelUpdate();

    // A reply handled in here may switch scenes and so delete the control: see `watchLife`.
    void updateLogic(float dt) override;

    virtual void addLayer(RZDrawLayer* layer, bool newGroup, bool animated);
    // An animated close takes the layer off the stack at once; it plays on, deaf to touches, and then gets `didStop`.
    virtual void removeLastLayer(bool animated);
    // The same for a layer anywhere in the stack; one that is not in it is left alone.
    void removeLayer(RZDrawLayer* layer, bool animated);
    virtual void removeLastGroup();
    // Drops the layers without calling their hooks.
    virtual void removeAllLayers();

    // Layers are numbered across all groups from the bottom; null when there is none.
    virtual int getLayerCount() const;
    virtual RZDrawLayer* getLayer(int index) const;
    virtual RZDrawLayer* lastLayer() const;
    // Every layer, top first and covered groups included. The list keeps them alive, so a walk may close any of them.
    stage::RefVector<RZDrawLayer> snapshotLayers() const;
    // Whether the layer is in any group, shown or covered.
    bool hasLayer(const RZDrawLayer* layer) const { return groupOf(layer) != nullptr; }

    virtual void loadRes() = 0;
    virtual void unloadRes();

    // Null without a scene.
    stage::Scene* getScene() const { return m_scene; }
    RZSceneLayer* getSceneLayer() const { return m_sceneLayer; }
    bool isListening() const { return m_listening; }
    // Whether any layer is still opening or closing.
    bool isAnimating() const { return !m_animating.empty(); }

protected:
    // Expires when the control is deleted. Take it before a call that may do that, and test it afterwards.
    std::weak_ptr<const void> watchLife() const { return m_life; }
    // Shows a layer over the stack, where no opening or closing of screens touches it. It leaves by `removeFromParent`.
    void addOverlay(RZDrawLayer* layer, int zOrder, bool animated);

private:
    RZLayerGroup* topGroup() const;
    // Null when no group holds the layer.
    RZLayerGroup* groupOf(const RZDrawLayer* layer) const;
    void coverTopGroup();
    void uncoverTopGroup();
    void startAnimation(RZDrawLayer* layer, bool closing);
    void stepAnimations(float dt);

    bool m_listening = false;
    stage::RefPtr<stage::Scene> m_scene;
    stage::RefPtr<RZSceneLayer> m_sceneLayer;
    std::vector<stage::RefPtr<RZLayerGroup>> m_groups;
    std::vector<stage::RefPtr<RZDrawLayer>> m_animating;
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};
