/*
 * Exercises the stack of screens that a scene control keeps, in which layers form groups and a new
 * group covers the one before it. Screen writes its lifecycle hooks to the fixture's event string
 * and can run a task inside a hook; Control can do the same on a model notification. Tests open
 * and close screens, step frames to move animations on, and compare the events with what the
 * control has stacked and what its scene layer has attached. Some tasks change the stack or delete
 * the control from within its own calls.
 */
#include "framework/scene/RZDrawLayer.h"
#include "framework/scene/RZSceneControl.h"
#include "framework/scene/RZSceneLayer.h"
#include "model/Model.h"
#include "stage/base/Clock.h"
#include "stage/widget/Widget.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackPeer.h"

using namespace stage;
using engine::RZEngine;

namespace {

constexpr int kOpenFrames = 18;
// Exact: a closing layer is still attached after nine frames and stops on the tenth.
constexpr int kCloseFrames = 10;

// Notes its hooks, and runs a task of the test's in each.
class Screen : public RZDrawLayer {
public:
    Screen(std::string name, std::string& events) : m_events(events) { setName(name); }

    void didStart() override { note("start"); }
    void didPause() override { note("pause"); }
    void didResume() override { note("resume"); }
    void didStop() override { note("stop"); }

    std::map<std::string, std::function<void()>> tasks;

private:
    void note(const std::string& hook) {
        m_events += getName() + '.' + hook + ' ';
        // The task is moved out before it runs, so it runs once and outlives the screen if it
        // deletes it. Nothing may touch a member after the call.
        if (const auto task = std::exchange(tasks[hook], nullptr)) task();
    }

    std::string& m_events;
};

class Control : public RZSceneControl {
public:
    void loadRes() override {}
    void updateForCommand(uint32_t, uint32_t, const void*) override {
        // Calling a local copy keeps the closure alive when the task deletes this control.
        if (const auto task = onNotification) task();
    }

    std::function<void()> onNotification;
};

class SceneControl : public FrameworkFixture {
protected:
    SceneControl() {
        Model::init();
        director->runWithScene(control->buildScene());
        director->step();
    }

    // The control goes before the model, and both go before the base fixture takes down the engine
    // and the director.
    ~SceneControl() override {
        stage::Clock::reset();
        control.reset();
        Model::destroy();
    }

    // Draining the pool drops pending references, so the returned pointer is good only while
    // something such as the control still holds the screen.
    Screen* open(const std::string& name, bool newGroup, bool animated = false) {
        Screen* screen = initialized(new Screen(name, events));
        control->addLayer(screen, newGroup, animated);
        drainAutoreleasePool();
        return screen;
    }

    void closeAnimated() {
        // The animation type belongs to the layer and has to be set before the removal starts.
        // There must be a last layer.
        control->lastLayer()->setLayerAniType(RZDrawLayer::kAniScaleSmall);
        control->removeLastLayer(true);
    }

    std::string takeEvents() { return std::exchange(events, {}); }

    // Differs from stacked() in two cases: a covered layer is stacked but not attached, and a
    // closing one is attached but no longer stacked.
    std::string attached() const {
        std::string names;
        for (const Node* child : control->getSceneLayer()->getChildren()) names += child->getName();
        return names;
    }

    std::string stacked() const {
        std::string names;
        for (int i = 0; i < control->getLayerCount(); ++i) names += control->getLayer(i)->getName();
        return names;
    }

    // Screens hold a reference to this string, so it is declared before the control and outlives
    // it.
    std::string events;
    std::unique_ptr<Control> control = std::make_unique<Control>();
};

}  // namespace

TEST_F(SceneControl, CoversAndUncoversWholeGroups) {
    EXPECT_EQ(RZSceneControl::getRunning(), control.get());
    open("a", true);
    open("b", false);
    open("c", true);
    open("d", false);
    // Opening b in a's group pauses nothing; c starts a new group, which pauses a and b together
    // before c starts.
    EXPECT_EQ(takeEvents(), "a.start b.start a.pause b.pause c.start d.start ");
    EXPECT_EQ(attached(), "cd");
    EXPECT_EQ(stacked(), "abcd");
    EXPECT_EQ(control->getLayer(-1), nullptr);
    EXPECT_EQ(control->getLayer(4), nullptr);

    control->removeLastLayer(false);
    control->removeLastLayer(false);
    // Removing d leaves c still covering the first group, so a and b resume only once c has gone
    // too.
    EXPECT_EQ(takeEvents(), "d.stop c.stop a.resume b.resume ");
    EXPECT_EQ(attached(), "ab");

    control->removeLastGroup();
    EXPECT_EQ(takeEvents(), "a.stop b.stop ");
    EXPECT_EQ(control->lastLayer(), nullptr);
}

TEST_F(SceneControl, DropsLayersWithoutHooksAndDoesNothingWithoutAScene) {
    open("a", true);
    // Unlike removeLastGroup(), this runs no stop hook, which is why the events below hold no
    // "a.stop".
    control->removeAllLayers();
    open("b", true, true);
    control->destroyScene();
    open("c", true);
    control->removeLastLayer(true);
    control->removeLastGroup();
    control->removeAllLayers();
    stepFrames(kOpenFrames);
    EXPECT_EQ(takeEvents(), "a.start b.start ");
    EXPECT_EQ(control->getLayerCount(), 0);
}

TEST_F(SceneControl, AnAnimatedCloseUncoversAtOnceAndStopsAtItsEnd) {
    open("a", true);
    open("b", true);
    takeEvents();
    closeAnimated();
    stepFrames(kCloseFrames - 1);
    EXPECT_EQ(takeEvents(), "a.resume ");
    EXPECT_EQ(stacked(), "a");
    // The closing b is still a child, and a was added back after it.
    EXPECT_EQ(attached(), "ba");

    stepFrames(1);
    EXPECT_EQ(takeEvents(), "b.stop ");
    EXPECT_EQ(attached(), "a");
    EXPECT_FALSE(control->isAnimating());
}

TEST_F(SceneControl, ALayerClosedWhileOpeningStepsAndStopsOnce) {
    const Screen* popup = open("a", true, true);
    stepFrames(3);
    closeAnimated();
    stepFrames(1);
    EXPECT_FLOAT_EQ(popup->getScale(), 0.9f);
    // These frames would let a leftover opening animation run to its end; the stop must still come
    // just once.
    stepFrames(kOpenFrames);
    EXPECT_EQ(takeEvents(), "a.start a.stop ");
}

TEST_F(SceneControl, ASecondTapOnAClosingPopupClosesNothingElse) {
    open("a", true);
    Widget* close = Widget::create();
    close->setContentSize({200, 200});
    close->setPosition(360, 640);
    close->setTouchEnabled(true);
    close->onTap([this] { closeAnimated(); });
    // The extra reference keeps the widget alive while its own tap handler closes the screen that
    // holds it.
    const RefPtr<Widget> held = close;
    open("b", false)->addContentNode(close);

    tap({360, 640});
    stepFrames(1);
    // By now b has left the stack but is still shrinking on screen, so a second close would take
    // a.
    tap({360, 640});
    EXPECT_EQ(stacked(), "a");
}

TEST_F(SceneControl, HooksMayChangeTheStack) {
    // When c closes, a's resume hook removes b before b's turn comes, so b stops without ever
    // resuming.
    open("a", true)->tasks["resume"] = [this] { control->removeLastLayer(false); };
    open("b", false);
    // Runs on c's last closing frame, so d opens while the control is still finishing that close.
    open("c", true)->tasks["stop"] = [this] { open("d", false, true); };
    takeEvents();

    closeAnimated();
    stepFrames(kCloseFrames + kOpenFrames);
    EXPECT_EQ(takeEvents(), "a.resume b.stop c.stop d.start ");
    EXPECT_EQ(attached(), "ad");
    EXPECT_EQ(stacked(), "ad");

    open("e", false)->tasks["stop"] = [this] { open("f", false); };
    // The stop hook of e pushes f during the removal; e must be the one that goes, and f must
    // stay.
    control->removeLastLayer(false);
    EXPECT_EQ(attached(), "adf");
    EXPECT_EQ(stacked(), "adf");
}

TEST_F(SceneControl, SurvivesBeingDeletedByAHook) {
    control->listenModelUpdate();
    open("a", true, true);
    // The control is deleted in the middle of a frame, with a's opening under way, and the
    // remaining frames step without it.
    open("b", false)->tasks["stop"] = [this] { control.reset(); };
    closeAnimated();
    stepFrames(kOpenFrames);
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(RZSceneControl::getRunning(), nullptr);
}

TEST_F(SceneControl, PumpsTheNetworkOnlyWhileListeningAndSurvivesASwitchFromThere) {
    LoopbackPeer peer;
    const int id = RZEngine::openConnectAddr(LoopbackPeer::kAddress, peer.port());
    Model::getModel()->setConnectId(id);
    ASSERT_TRUE(peer.accept());
    peer.hangUp();
    ASSERT_TRUE(eventually([id] { return RZEngine::isLoseConnect(id); }));
    control->onNotification = [this] { control.reset(); };

    const float before = Model::getModel()->getRunTick();
    // The clock is moved by hand so that the run tick has time to gain, which it does even before
    // the control listens.
    stage::Clock::advance(stage::Director::kFrameTime);
    stepFrames(1);
    ASSERT_NE(control, nullptr);
    EXPECT_GT(Model::getModel()->getRunTick(), before);

    control->listenModelUpdate();
    control->listenModelUpdate();
    // The first part shows that the lost connection goes unnoticed without listening. Now the
    // notification deletes the control, and with two frames stepped the director has to get
    // through that as well.
    stepFrames(2);
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(Model::getModel()->notifyUpdate(1, 0, nullptr), 0);
}
