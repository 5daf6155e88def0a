// One page of a scene control's stack: a screen and the popups over it, bottom first.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class RZLayerGroup : public stage::Ref {
public:
    void addLayer(RZDrawLayer* layer) {
        if (layer) m_layers.push_back(layer);
    }
    void removeLayer(const RZDrawLayer* layer) { m_layers.remove(layer); }
    void removeLastLayer() { m_layers.pop_back(); }
    void removeAllLayers() { m_layers.clear(); }

    int getLayerCount() const { return static_cast<int>(m_layers.size()); }
    // Both give null when there is no such layer.
    RZDrawLayer* getLayer(int index) const { return m_layers.at(static_cast<size_t>(index)); }
    RZDrawLayer* lastLayer() const { return m_layers.back(); }
    // A copy, to walk while hooks may change the group.
    stage::RefVector<RZDrawLayer> copyLayers() const { return m_layers; }
    bool contains(const RZDrawLayer* layer) const { return m_layers.contains(layer); }

private:
    stage::RefVector<RZDrawLayer> m_layers;
};
