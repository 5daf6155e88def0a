// The scene and its main loop.
#include "framework/scene/RZSceneControl.h"

#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "framework/scene/RZLayerGroup.h"
#include "framework/scene/RZSceneLayer.h"
#include "stage/app/Director.h"
#include "stage/scene/Scene.h"

using namespace stage;

RZSceneControl* RZSceneControl::getRunning() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<RZSceneLayer*>(child)) return dynamic_cast<RZSceneControl*>(layer->getLooper());
    }
    return nullptr;
}

RZSceneControl::~RZSceneControl() {
    // In a destructor the derived part is already gone, so the `unloadRes` reached from here is
    // this class's own.
    RZSceneControl::destroyScene();
    // A control may listen without a scene, and the model must not keep a dead listener.
    RZSceneControl::stopListenModelUpdate();
}

void RZSceneControl::updateForCommand(uint32_t /*code*/, uint32_t /*result*/, const void* /*data*/) {}

Scene* RZSceneControl::buildScene() {
    destroyScene();

    m_scene = Scene::create();
    m_sceneLayer = RZSceneLayer::create();
    m_sceneLayer->setLooper(this);
    m_scene->addChild(m_sceneLayer);
    m_sceneLayer->start();

    loadRes();
    return m_scene;
}

void RZSceneControl::destroyScene() {
    // Makes a repeated call harmless: `unloadRes` runs once for each scene built.
    if (!m_scene) return;

    m_sceneLayer->stop();
    // The layer holds a bare pointer to this control and may outlive it if something else still
    // refers to the layer.
    m_sceneLayer->setLooper(nullptr);
    m_sceneLayer->removeFromParent();
    m_sceneLayer.reset();
    m_scene.reset();

    // The lists are empty before their layers go, whose destructors may look at the stack.
    std::exchange(m_animating, {}).clear();
    std::exchange(m_groups, {}).clear();

    unloadRes();
    stopListenModelUpdate();
}

void RZSceneControl::unloadRes() {
    engine::RZEngine::unloadAllImage();
}

void RZSceneControl::listenModelUpdate() {
    if (m_listening) return;
    MainControl::addModelListener(this);
    m_listening = true;
}

void RZSceneControl::stopListenModelUpdate() {
    if (!m_listening) return;
    MainControl::removeModelListener(this);
    m_listening = false;
}

void RZSceneControl::updateLogic(float dt) {
    // A closing layer's `didStop` may delete this control, after which no member may be read.
    // `MainControl::update` needs none, so it runs in either case.
    const auto life = watchLife();
    stepAnimations(dt);
    if (!life.expired() && m_listening) MainControl::checkNetwork();
    MainControl::update(dt);
}

void RZSceneControl::startAnimation(RZDrawLayer* layer, bool closing) {
    // A layer closed while still opening is already listed; a second entry would step it twice a
    // frame.
    if (std::ranges::find(m_animating, layer, &RefPtr<RZDrawLayer>::get) == m_animating.end()) {
        m_animating.emplace_back(layer);
    }
    layer->startLayerAni(closing);
}

void RZSceneControl::stepAnimations(float dt) {
    const auto life = watchLife();
    // The index advances only past a layer that is still moving, since erasing shifts the next one
    // into its place. With A, B and C listed and B ending at index 1, C is stepped next, also at
    // index 1.
    for (size_t i = 0; !life.expired() && i < m_animating.size();) {
        const RefPtr<RZDrawLayer> layer = m_animating[i];
        layer->updateLayerAni(dt);
        if (layer->isLayerAniStart()) {
            ++i;
            continue;
        }

        // The entry goes before `didStop` runs, since that hook may change the list or delete this
        // control. The local reference keeps the layer alive meanwhile.
        std::erase(m_animating, layer);
        if (layer->isDisppearLayerAni()) {
            layer->didStop();
            layer->removeFromParent();
        }
    }
}
