/*
 * Owns a single scene controller and shows a `TestLayerTwo` in its scene. `init` must run before
 * `getControl` is of use, and `destroy` makes that pointer null again.
 */
#include "test/scene/TestControl.h"

#include "framework/RZEngine.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "test/scene/TestLayerTwo.h"

std::unique_ptr<TestControl> TestControl::sm_control;

void TestControl::init() {
    // A second call builds the new controller before the old one is freed.
    sm_control = std::make_unique<TestControl>();
}

void TestControl::destroy() {
    sm_control.reset();
}

void TestControl::exit() {
    stage::Director::getInstance()->end();
}

TestControl::TestControl() {
    stage::log("** NETWORK ** TestControl::TestControl\n");
}

stage::Scene* TestControl::buildScene() {
    stage::Scene* scene = RZSceneControl::buildScene();
    addLayer(TestLayerTwo::create(), true, false);
    listenModelUpdate();
    return scene;
}

void TestControl::loadRes() {
    engine::RZEngine::loadImage("niu.jpg");
}

void TestControl::updateForCommand(uint32_t code, uint32_t result, const void*) {
    stage::log("** NETWORK ** TestControl::updateForCommand\n");
    stage::log("** NETWORK ** commandCode = %d, resultCode = %d\n", code, result);
    // Taking the old layer away first keeps the number of layers the same, however many
    // notifications arrive.
    removeLastLayer(false);
    addLayer(TestLayerTwo::create(), true, false);
}
