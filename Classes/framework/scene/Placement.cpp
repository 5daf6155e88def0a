#include "framework/scene/Placement.h"

#include "config/device/ConfigData.h"
#include "stage/app/Director.h"

#include <optional>

using namespace stage;

namespace {

Vec2 windowCenter() {
    return Director::getInstance()->getWinSize().center();
}

std::optional<Vec2> scaleFor(RZDrawLayer::ScaleType type) {
    const Size window = Director::getInstance()->getWinSize();
    const Size design = getDesignSize();
    const Vec2 stretch(window.width / design.width, window.height / design.height);
    const float fit = std::min(stretch.x, stretch.y);

    switch (type) {
        case RZDrawLayer::kScaleStretch: return stretch;
        case RZDrawLayer::kScaleFit: return Vec2(fit, fit);
    }
    return std::nullopt;
}

}  // namespace

Size getDesignSize() {
    const ConfigData* config = ConfigData::getInstance();
    if (!config) return {ConfigData::kDesignWidth, ConfigData::kDesignHeight};
    return {config->getDesignWidth(), config->getDesignHeight()};
}

void configNode(Node* node, RZDrawLayer::ScaleType type) {
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition(windowCenter());
    node->setContentSize(getDesignSize());
    if (const auto scale = scaleFor(type)) node->setScale(scale->x, scale->y);
}

Vec2 touchPToScaleP(const Vec2& point, RZDrawLayer::ScaleType type) {
    const Vec2 scale = scaleFor(type).value_or(Vec2(1, 1));
    const Vec2 offset = point - windowCenter();
    return Vec2(offset.x / scale.x, offset.y / scale.y) + getDesignSize().center();
}
