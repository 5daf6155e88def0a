/*
 * Fills the layer with a background picture centred on the design size and ten labels in two rows
 * of five. The base layer has to initialise first, because its background and content nodes take
 * the children. The first label tries the game font with Chinese text, the others a Latin font.
 */
#include "test/scene/TestLayer.h"

#include "config/device/ConfigData.h"
#include "framework/GameFont.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "test/scene/TestControl.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

struct Metrics {
    int startX;
    int topOffset;
    int gap;
    int rowGap;
    int rowStep;
    float fontSize;
};
constexpr Metrics kUsualMetrics{360, 640, 10, 10, 30, 24};
constexpr Metrics kSmallMetrics{180, 320, 5, 5, 15, 12};
constexpr int kLabelCount = 10;
constexpr int kLabelsPerRow = 5;

}  // namespace

bool TestLayer::init() {
    if (!RZDrawLayer::init()) return false;
    const int width = ConfigData::getInstance()->getDesignWidth();
    const int height = ConfigData::getInstance()->getDesignHeight();
    kit::addPicture(getBgNode(), "sunshine.jpg", {width / 2, height / 2});

    // The small set, half of the usual one, applies to exactly 480 by 800.
    const Metrics& metrics = width == 480 && height == 800 ? kSmallMetrics : kUsualMetrics;
    int x = 0;
    for (int i = 0; i < kLabelCount; ++i) {
        Label* label = i == 0 ? Label::createWithTTF("暴打小学生", kGameFont, metrics.fontSize)
                              : Label::createWithTTF(format("label%d", i + 1), "GameFonts/latin.ttf", metrics.fontSize);
        if (!label) continue;
        if (i % kLabelsPerRow == 0) x = metrics.startX;
        // The integer division yields the row: label index 7 is in row 1, which the usual metrics
        // put 40 lower.
        const int y = height - metrics.topOffset - i / kLabelsPerRow * (metrics.rowGap + metrics.rowStep);
        kit::add(getContentNode(), label, {x, y, kAnchorTopLeft});
        // Labels differ in width, so each starts where the measured previous one ends, plus the
        // gap.
        x += static_cast<int>(label->getContentSize().width) + metrics.gap;
    }
    return true;
}

void TestLayer::menuCloseCallback(Ref*) {
    if (TestControl* control = TestControl::getControl()) control->nextLayer();
}
