// The stack of screens. A hook may open and close layers or switch scenes, so whatever is in use across one is
// held, and found again by identity afterwards.
#include "framework/scene/RZSceneControl.h"

#include "framework/scene/RZLayerGroup.h"
#include "framework/scene/RZSceneLayer.h"
#include "stage/scene/Scene.h"

using namespace stage;

RZLayerGroup* RZSceneControl::topGroup() const {
    return m_groups.empty() ? nullptr : m_groups.back().get();
}

RZLayerGroup* RZSceneControl::groupOf(const RZDrawLayer* layer) const {
    const auto found = std::ranges::find_if(m_groups, [layer](const auto& group) { return group->contains(layer); });
    return found == m_groups.end() ? nullptr : found->get();
}

void RZSceneControl::addLayer(RZDrawLayer* layer, bool newGroup, bool animated) {
    if (!layer || !m_sceneLayer) return;
    // The hooks of the covered layers run before the scene or a group holds the new layer, so this
    // reference keeps it alive until then.
    const RefPtr<RZDrawLayer> held = layer;

    if (newGroup && topGroup()) {
        const auto life = watchLife();
        coverTopGroup();
        // `didPause` may have deleted the control or just destroyed its scene; either way there is
        // nowhere left to put the layer.
        if (life.expired() || !m_sceneLayer) return;
        m_sceneLayer->removeAllChildren();
    }
    // The first layer on an empty stack gets a group even when the caller asks for none.
    if (newGroup || !topGroup()) m_groups.push_back(makeRef<RZLayerGroup>());

    // An animated close leaves touches blocked, and the same layer may be opened again.
    layer->setTouchesBlocked(false);
    m_sceneLayer->addChild(layer);
    if (animated) startAnimation(layer, false);
    topGroup()->addLayer(layer);
    // The hook comes last, so it finds its layer attached and on the stack, and may even close it.
    layer->didStart();
}

void RZSceneControl::coverTopGroup() {
    const auto life = watchLife();
    const RefPtr<RZLayerGroup> group = topGroup();
    // The copy keeps the walk steady while hooks edit the group. A layer that an earlier hook
    // closed is skipped.
    for (RZDrawLayer* layer : group->copyLayers()) {
        if (!life.expired() && group->contains(layer)) layer->didPause();
    }
}

void RZSceneControl::uncoverTopGroup() {
    const auto life = watchLife();
    const RefPtr<RZLayerGroup> group = topGroup();
    if (!group) return;
    for (RZDrawLayer* layer : group->copyLayers()) {
        // A hook that opened another group, closed this one or destroyed the scene has changed the
        // top, and the remaining layers must stay detached.
        if (life.expired() || topGroup() != group) return;
        // If a hook opens a group and closes it again, the nested call has already attached and
        // resumed the remaining layers. Their parent shows that, and they don't get `didResume`
        // twice.
        if (!group->contains(layer) || layer->getParent()) continue;
        m_sceneLayer->addChild(layer);
        layer->didResume();
    }
}

void RZSceneControl::addOverlay(RZDrawLayer* layer, int zOrder, bool animated) {
    if (!layer || !m_scene) return;
    m_scene->addChild(layer, zOrder);
    if (animated) startAnimation(layer, false);
}

void RZSceneControl::removeLastLayer(bool animated) {
    if (topGroup() && m_sceneLayer->getChildrenCount() > 0) removeLayer(topGroup()->lastLayer(), animated);
}

void RZSceneControl::removeLayer(RZDrawLayer* layer, bool animated) {
    const RefPtr<RZLayerGroup> group = groupOf(layer);
    if (!group) return;
    const RefPtr<RZDrawLayer> held = layer;

    if (animated) {
        layer->setTouchesBlocked(true);
        startAnimation(layer, true);
    } else {
        const auto life = watchLife();
        layer->removeFromParent();
        layer->didStop();
        if (life.expired()) return;
    }
    // After an animated close the layer leaves the group here but stays a child of the scene
    // layer. The animation list holds it until `stepAnimations` calls `didStop`.
    group->removeLayer(layer);

    if (group->getLayerCount() > 0) return;
    if (group == topGroup()) {
        removeLastGroup();
    } else {
        // A covered group goes without uncovering anything. If a hook has dropped it already,
        // nothing is found to erase.
        std::erase(m_groups, group);
    }
}

void RZSceneControl::removeLastGroup() {
    const RefPtr<RZLayerGroup> group = topGroup();
    if (!group) return;

    const auto life = watchLife();
    // The layers stay in the group while their hooks run, and the count is read anew on each pass
    // because a hook may change it.
    for (int i = 0; i < group->getLayerCount(); ++i) {
        const RefPtr<RZDrawLayer> layer = group->getLayer(i);
        layer->removeFromParent();
        layer->didStop();
        if (life.expired()) return;
    }

    // When a hook has opened another group on top, the groups below stay covered.
    const bool wasOnTop = group == topGroup();
    std::erase(m_groups, group);
    // The closed screens go before the uncovered ones resume.
    group->removeAllLayers();
    if (wasOnTop) uncoverTopGroup();
}

void RZSceneControl::removeAllLayers() {
    if (m_sceneLayer) m_sceneLayer->removeAllChildren();
    std::exchange(m_groups, {}).clear();
}

stage::RefVector<RZDrawLayer> RZSceneControl::snapshotLayers() const {
    stage::RefVector<RZDrawLayer> layers;
    for (int i = getLayerCount() - 1; i >= 0; --i) layers.push_back(getLayer(i));
    return layers;
}

int RZSceneControl::getLayerCount() const {
    int count = 0;
    for (const auto& group : m_groups) count += group->getLayerCount();
    return count;
}

// Each group passed takes its count off the index. With groups of 2 and 3 layers, index 3 becomes
// 1, the second layer of the second group.
RZDrawLayer* RZSceneControl::getLayer(int index) const {
    for (const auto& group : m_groups) {
        if (index < group->getLayerCount()) return group->getLayer(index);
        index -= group->getLayerCount();
    }
    return nullptr;
}

RZDrawLayer* RZSceneControl::lastLayer() const {
    return topGroup() ? topGroup()->lastLayer() : nullptr;
}
