/*
 * Checks which touch phases reach a widget and what becomes of a touch when widgets change under
 * it. The gestures come from the fixture, and most results are read as the list of phases that
 * record() collects, with moves left out. The tests cover leaving and re-entering a button, covers
 * that take or let through a touch, handlers that remove their own screen, and a button taken out
 * of the scene while pressed.
 */
#include "stage/widget/Layout.h"
#include "tests/stage/widget/WidgetFixture.h"

using namespace stage;

namespace {

constexpr Vec2 kCentre{300, 300};

class WidgetTouch : public WidgetFixture {};

}  // namespace

TEST_F(WidgetTouch, EndsInsideAndIsCancelledOutside) {
    Button* button = place(Button::create("red"), kCentre);
    Phases& phases = record(button);

    press(kCentre);
    moveBy({200, 0});
    EXPECT_FALSE(button->isHighlighted());
    release();
    // The exchange empties the same list that the listener appends to, so the next gesture is
    // compared on its own.
    EXPECT_EQ(std::exchange(phases, {}), kCancelled);

    press(kCentre);
    moveBy({200, 0});
    // The finger ends at 300 + 200 - 190 = 310, back on the button, so having been outside for a
    // while does not cancel the touch.
    moveBy({-190, 0});
    EXPECT_TRUE(button->isHighlighted());
    release();
    EXPECT_EQ(std::exchange(phases, {}), kTapped);
    EXPECT_EQ(button->getTouchBeganPosition(), kCentre);
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(310, 300));

    press(kCentre);
    // Disabling in the middle of a touch has to report Cancelled, and the release that follows
    // must add nothing to it.
    button->setTouchEnabled(false);
    release();
    EXPECT_EQ(phases, kCancelled);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouch, ACoverSwallowsUnlessItIsOutOfPlay) {
    struct Case {
        const char* name;
        std::function<void(Widget& cover, Widget& parent)> change;
        bool swallows;
    };
    const Case cases[] = {
        {"as it is", [](Widget&, Widget&) {}, true},
        {"not bright", [](Widget& cover, Widget&) { cover.setBright(false); }, true},
        {"transparent", [](Widget& cover, Widget&) { cover.setOpacity(0); }, true},
        {"parent touch-disabled", [](Widget&, Widget& parent) { parent.setTouchEnabled(false); }, true},
        {"hidden", [](Widget& cover, Widget&) { cover.setVisible(false); }, false},
        {"parent hidden", [](Widget&, Widget& parent) { parent.setVisible(false); }, false},
        {"touch-disabled", [](Widget& cover, Widget&) { cover.setTouchEnabled(false); }, false},
        {"disabled", [](Widget& cover, Widget&) { cover.setEnabled(false); }, false},
        {"parent disabled", [](Widget&, Widget& parent) { parent.setEnabled(false); }, false},
        {"detached", [](Widget& cover, Widget&) { cover.removeFromParent(); }, false},
        {"clipped away", [](Widget&, Widget& parent) { parent.setClippingEnabled(true); }, false},
        {"scaled down", [](Widget& cover, Widget&) { cover.setScale(0.1f); }, false},
        {"not swallowing", [](Widget& cover, Widget&) { cover.setSwallowTouches(false); }, false},
    };
    Phases& phases = record(place(Button::create("red"), kCentre));
    for (const Case& each : cases) {
        // The parent is only 10 by 10 and far from the cover at (300, 300). That changes nothing
        // until the "clipped away" case turns clipping on, which leaves none of the cover to
        // touch.
        Layout* parent = place(Layout::create({10, 10}), {});
        parent->setTouchEnabled(true);
        Widget* cover = place(Widget::create(), kCentre, parent);
        cover->setContentSize({200, 200});
        cover->setTouchEnabled(true);
        each.change(*cover, *parent);

        // Off centre for the "scaled down" case: at a scale of 0.1 the cover is 20 wide and does
        // not reach a point 30 away, while the button, 100 wide, still does.
        tap(kCentre + Vec2(30, 0));
        EXPECT_EQ(std::exchange(phases, {}), each.swallows ? Phases() : kTapped) << each.name;
        // Takes the cover along with it, as otherwise it would lie over the button in the
        // following cases too.
        parent->removeFromParent();
    }
}

TEST_F(WidgetTouch, AHandlerMayDestroyItsScreenAndItselfInAnyPhase) {
    for (const TouchPhase fatal : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Layout* screen = place(Layout::create(), {});
        screen->setName("screen");
        std::string seen;
        place(Button::create("red"), kCentre, screen)
            ->addTouchEventListener([&, text = std::string(50, 'x')](Widget* sender, TouchPhase phase) {
                if (phase != fatal) return;
                screen->removeFromParent();
                // Replaces the very listener that is running. The next line then reads its
                // captured text, which at 50 characters is too long for the usual in-place string
                // storage, so a closure destroyed too early would show. The screen's name likewise
                // needs the removed screen to be still alive.
                sender->addTouchEventListener(nullptr);
                seen = screen->getName() + text.back();
            });
        director->step();

        // One fling sends Began, five moves and Ended, so whichever phase is fatal does occur.
        fling(kCentre, {5, 0});
        EXPECT_EQ(seen, "screenx");
        EXPECT_EQ(scene->getChildrenCount(), 0);
    }
}

TEST_F(WidgetTouch, WorksAgainAfterLeavingTheSceneUnderTheFinger) {
    // The reference keeps the button alive between removeFromParent and addChild below.
    const RefPtr<Button> button = place(Button::create("red", "green"), kCentre);
    button->setPressedActionEnabled(true);
    int taps = 0;
    button->onTap([&] { ++taps; });

    press(kCentre);
    director->advance(0.2f);
    // The pressed effect enlarges the button's part and leaves the scale of the button itself at
    // 1.
    EXPECT_GT(button->getParts().front()->getScale(), 1);
    EXPECT_EQ(button->getScale(), 1);
    button->removeFromParent();
    scene->addChild(button);
    // The button is back in the scene under the finger, but the press ended when it left, so this
    // release is no tap.
    release();
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(shownPictures(button), testing::ElementsAre("red"));
    EXPECT_EQ(button->getParts().front()->getScale(), 1);

    tap(kCentre);
    EXPECT_EQ(taps, 1);
}
