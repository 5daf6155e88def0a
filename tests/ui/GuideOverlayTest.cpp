/*
 * Tests the overlay that leads a player through a step, laid over a pane with one button. m_steps
 * counts the overlay's callback, and m_presses counts touches that reached the button or a blocker
 * instead. Together they show who got a touch.
 */
#include "ui/common/guide/GuideOverlay.h"

#include "tests/ui/KitFixture.h"

using namespace stage;

namespace {

constexpr const char* kButton = "UIGeneral/tongyonganniu1_N.png";
constexpr Vec2 kElsewhere{600, 1100};

class Guide : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        m_pane = kit::addGroup(m_content, {0, 137});
        m_button = kit::addButton(m_pane, kButton, kButton, {200, 300}, [this] { ++m_presses; });
    }

    GuideOverlay::DoneCallback countStep() {
        return [this] { ++m_steps; };
    }

    Node* m_pane = nullptr;
    Node* m_button = nullptr;
    int m_presses = 0;
    int m_steps = 0;
};

TEST_F(Guide, OnlyATouchThatBeginsInTheHoleEndsTheStep) {
    GuideOverlay* overlay = GuideOverlay::showHole(m_pane, {.stencil = kButton, .target = m_button}, countStep());
    // The pane stands 137 up, yet the overlay still covers the whole screen.
    EXPECT_EQ(overlay->getWorldBoundingBox(), Rect(0, 0, 720, 1280));
    // The button moves after the overlay was made; on the next frame the hole must have followed
    // it.
    m_button->setPositionX(400);
    director().step();

    drag(kElsewhere, centerOf(m_button) - kElsewhere);
    EXPECT_EQ(m_steps, 0);
    // Beginning in the hole is enough here, even though the finger lifts 300 away.
    drag(centerOf(m_button), {0, 300});
    EXPECT_EQ(m_steps, 1);
    EXPECT_EQ(m_presses, 0);

    tap(m_button);
    EXPECT_EQ(m_presses, 1);
}

TEST_F(Guide, OneTapEndsOneDialogue) {
    // The second dialogue opens inside the first one's callback, while the same tap is being
    // handled, and must survive that tap.
    GuideOverlay::showDialogue(m_pane, "一", [this] { GuideOverlay::showDialogue(m_pane, "二", countStep()); });
    tap(m_button);
    EXPECT_EQ(textsIn(m_content), Texts{"二"});
    tap(kElsewhere);
    EXPECT_EQ(m_steps, 1);
    EXPECT_EQ(m_presses, 0);
}

TEST_F(Guide, TakesTouchesOnlyWhileItsOwnerIsOnShow) {
    GuideOverlay::showHole(m_pane, {.stencil = kButton, .position = {100, 100}}, countStep());
    kit::addTouchBlocker(openScreen(), 0, [this] { ++m_presses; });
    tap(kElsewhere);
    EXPECT_EQ(m_presses, 1);

    // Uncovered again, the overlay takes the tap ahead of the new blocker, so the count stays at
    // 1.
    control().removeLastGroup();
    kit::addTouchBlocker(m_content, 0, [this] { ++m_presses; });
    tap(kElsewhere);
    EXPECT_EQ(m_presses, 1);

    m_pane->removeFromParent();
    tap({100, 100});
    EXPECT_EQ(m_presses, 2);
    EXPECT_EQ(m_steps, 0);
}

TEST_F(Guide, ALockWantsAWholeTapAndMayCloseItsScreen) {
    GuideOverlay::showLockHole(m_pane, {.stencil = kButton, .target = m_button}, [this] {
        // This removes the screen that holds the overlay while its callback is still running.
        control().removeAllLayers();
        ++m_steps;
    });
    drag(centerOf(m_button), {0, 300});
    EXPECT_EQ(m_steps, 0);
    tap(m_button);
    EXPECT_EQ(m_steps, 1);
    EXPECT_EQ(m_presses, 0);
}

}  // namespace
