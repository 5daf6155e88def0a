/*
 * Turns the name in an `open` step into a call that brings up a screen or runs the self-tests.
 * openByName looks the name up in kOpeners and hands the opener the remaining arguments. Openers
 * that depend on a loaded game or on a certain scene check for it first and throw a Failure.
 */
#include "tools/drive/Openers.h"

#include "control/GameControl.h"
#include "control/MainControl.h"
#include "login/LoginControl.h"
#include "model/battle/LineupStatus.h"
#include "stage/app/Director.h"
#include "test/checks/ResTest.h"
#include "test/checks/ScriptTester.h"
#include "test/checks/ZlibTest.h"
#include "test/scene/TestControl.h"
#include "test/scene/TestLayer.h"
#include "tools/drive/Failure.h"

namespace drive {

namespace {

void openAccountScreen(Arguments&) {
    LoginControl* control = LoginControl::getControl();
    if (!control) throw Failure("the account screen belongs to the login scene");
    control->switchToLoginLayer();
}

// A game whose data has not loaded yet counts as no game.
GameControl& requireGame() {
    GameControl* game = GameControl::getControl();
    if (!game || !game->isDataLoaded()) throw Failure("that needs the loaded game scene");
    return *game;
}

// `open equipment-kind ID`
void openEquipmentKind(Arguments& arguments) {
    requireGame().loadEquipFragInforLayer(
        static_cast<uint32_t>(std::strtoul(arguments.take().text.c_str(), nullptr, 10)));
}

// The game stays behind it, unseen, so that its connection goes on bringing notifications.
void openTestScene(Arguments&) {
    requireGame().stopListenModelUpdate();
    // Must come before getControl is used below, which can give null without it, as openTestLabels
    // allows for.
    TestControl::init();
    stage::Director::getInstance()->replaceScene(TestControl::getControl()->buildScene());
}

void openTestLabels(Arguments&) {
    if (!TestControl::getControl()) throw Failure("the labels belong to the test scene");
    TestControl::getControl()->addLayer(stage::create<TestLayer>(), true, false);
}

void runSelfTests(Arguments&) {
    // Called for its check alone; the game it returns is not used.
    requireGame();
    ScriptTester().test();
    ZlibTest::test();
    ResTest::DBTest();
    LineupStatus().testCode();
}

void openLogin(Arguments&) {
    TestControl::destroy();
    MainControl::switchToLoginScene();
}

const std::map<std::string, std::function<void(Arguments&)>> kOpeners = {
    {"account", openAccountScreen},
    {"arena", [](Arguments&) { requireGame().switchToPVPLayer(); }},
    {"equipment-kind", openEquipmentKind},
    {"login", openLogin},
    {"self-tests", runSelfTests},
    {"test-labels", openTestLabels},
    {"test-menu", [](Arguments&) { requireGame().switchToHeroTest(); }},
    {"test-scene", openTestScene},
};

}  // namespace

void openByName(Arguments& arguments) {
    const std::string name = arguments.take().text;
    const auto opener = kOpeners.find(name);
    if (opener == kOpeners.end()) throw Failure("nothing is called " + name);
    // Arguments the opener leaves make Player::play fail afterwards: `open login now` opens the
    // login, then fails on `now`.
    opener->second(arguments);
}

}  // namespace drive
