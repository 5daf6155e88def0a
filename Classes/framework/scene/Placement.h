// Maps the design area, which every screen is laid out for, onto the real window.
#pragma once

#include "framework/scene/RZDrawLayer.h"

stage::Size getDesignSize();

// Gives the node the design size and centres it in the window. An unknown type leaves it unscaled.
void configNode(stage::Node* node, RZDrawLayer::ScaleType type);

// A point of the window, in the coordinates of a node that was placed with this type.
stage::Vec2 touchPToScaleP(const stage::Vec2& point, RZDrawLayer::ScaleType type);
