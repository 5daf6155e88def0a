/*
 * Drives the touch widgets with simulated fingers and a clock that moves only when a test advances
 * it, then checks counts, texts, scales and opacities. StepSlider builds a complete stepper out of
 * two buttons and a slider; the other tests make their one widget themselves. A touch that ends in
 * TouchPhase::Moved, or that only begins, leaves the finger down, which is how holding and sliding
 * off are tested. Where a widget animates, the test also covers it in the middle and expects it to
 * recover.
 */
#include "stage/widget/TextField.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/widget/CaretField.h"
#include "ui/common/widget/RZSelectFrame.h"
#include "ui/common/widget/RZStepSlider.h"
#include "ui/common/widget/RedDot.h"
#include "ui/common/widget/TabBar.h"
#include "ui/common/widget/TouchSprite.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr const char* kFrame = "UIGeneral/tongyongkuang1.png";
constexpr const char* kDot = "UICommonFile/tishidian.png";

class StepSlider : public KitFixture {
protected:
    // May be called twice in one test: each call adds a new stepper at the same place, and the
    // members then point to the parts of the latest one.
    void show(int current, int maximum) {
        m_steps = kit::add(m_content, RZStepSlider::create({.current = current, .maximum = maximum}), {20, 600});
        m_steps->setMinus(m_minus = Button::create(kDot));
        m_slider = Slider::create();
        m_slider->loadBarTexture("UIHeroRes/shengjijiemian_LVdengjitiao_D.png");
        m_steps->setSlider(m_slider, 15);
        m_steps->setPlus(m_plus = Button::create(kDot), 15);
    }

    int countAfter(float seconds) {
        director().advance(seconds);
        return m_steps->getSTEPSLIDER()->current;
    }

    RZStepSlider* m_steps = nullptr;
    Button* m_minus = nullptr;
    Button* m_plus = nullptr;
    Slider* m_slider = nullptr;
};

TEST_F(StepSlider, AHeldButtonRepeatsUpToTheMaximum) {
    show(0, 4);
    tap(m_minus);
    EXPECT_EQ(countAfter(2), 0);

    // The finger is never lifted. The button has counted once by 1.2 seconds, twice by 1.4 and
    // three times by 1.7; three more seconds would bring many more steps, but the maximum of 4
    // holds.
    touch(TouchPhase::Began, centerOf(m_plus));
    EXPECT_EQ(countAfter(1.2f), 1);
    EXPECT_EQ(countAfter(0.2f), 2);
    EXPECT_EQ(countAfter(0.3f), 3);
    EXPECT_EQ(countAfter(3), 4);
    EXPECT_EQ(m_slider->getPercent(), 100);
    EXPECT_EQ(textsIn(m_steps), Texts{"4/4"});
}

TEST_F(StepSlider, AReleaseOutsideEndsTheRepetition) {
    show(9, 9);
    // The press on the minus button counts once, from 9 to 8. The finger is lifted 200 points away
    // from the button, and that too has to stop the repetition, or the count would go on falling
    // during the three seconds.
    drag(centerOf(m_minus), {0, 200});
    EXPECT_EQ(countAfter(3), 8);
}

TEST_F(StepSlider, TheSliderRoundsDownAndAnEmptyRangeStaysEmpty) {
    show(0, 7);
    // A tap in the middle asks for half of 7, which is 3.5 and becomes 3.
    tap(m_slider);
    EXPECT_EQ(textsIn(m_steps), Texts{"3/7"});

    // With a maximum of 0 the share would be 0 / 0, so the bar has to come out as plainly empty,
    // and plus must not step past the end.
    show(0, 0);
    tap(m_plus);
    EXPECT_EQ(textsIn(m_steps), Texts{"0/0"});
    EXPECT_EQ(m_slider->getPercent(), 0);
}

using Widgets = KitFixture;

TEST_F(Widgets, ATouchSpriteTakesTouchesEvenWhenEmptyOrSwitchedOff) {
    int below = 0;
    int taps = 0;
    kit::addTouchBlocker(m_content, 0, [&] { ++below; });
    TouchSprite* sprite = kit::add(m_content, TouchSprite::create(kFrame));
    sprite->onTap([&] { ++taps; });

    // The finger stays down on the sprite, which grows while it is pressed. Sliding off to the
    // screen's corner lets it shrink again, and as the touch never ends there, no tap is counted.
    drag(centerOf(sprite), {}, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.05f);
    touch(TouchPhase::Moved, {});
    director().advance(0.2f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1);

    // Two taps follow, one on the emptied sprite and one on the sprite switched off. Only the
    // first is reported, yet neither may fall through to the blocker beneath. In between, the
    // second setImage() has to replace the first picture, not cover it.
    sprite->resetItem();
    tap(sprite);
    sprite->setImage(kFrame);
    sprite->setImage(kDot);
    EXPECT_THAT(picturesIn(sprite), ElementsAre(kDot));
    sprite->setTouchEnabled(false);
    tap(sprite);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(Widgets, ASlotBlinksOnlyWhileItIsEmpty) {
    RZSelectFrame* slot = kit::add(m_content, RZSelectFrame::createWithBackgroundFile(kFrame));
    // Taken while the slot is empty and the hint is its last child.
    const Node* hint = slot->getChildren().back();
    director().advance(1.5f);
    EXPECT_LT(hint->getOpacity(), 5);

    Sprite* card = kit::makePicture(kDot);
    slot->setCard(card);
    // Resuming restarts the blinking of an empty slot, so with a card in place it must not bring
    // the hint back.
    slot->didResume();
    EXPECT_EQ(slot->getCard(), card);
    EXPECT_FALSE(hint->isVisible());

    slot->setCard(nullptr);
    coverAndUncover();
    director().advance(3);
    EXPECT_EQ(slot->getCard(), nullptr);
    EXPECT_GT(hint->getOpacity(), 250);
}

TEST_F(Widgets, ARedDotThatIsCoveredInMidAirLandsAndHopsOn) {
    Node* button = kit::addPicture(m_content, kFrame);
    // Asked twice, since a refresh may repeat the call; the button must still carry a single dot.
    kit::setRedDot(button, true);
    kit::setRedDot(button, true);
    ASSERT_EQ(button->getChildrenCount(), 1);
    const Node* dot = button->getChildren().back();
    const float ground = dot->getPositionY();

    // Covered 0.1 seconds into a hop. If the dot took the height it had in mid-air for its ground,
    // the landing and the next hop would both come out too high.
    director().advance(0.1f);
    coverAndUncover();
    director().advance(0.6f);
    EXPECT_NEAR(dot->getPositionY(), ground, 0.01);
    director().advance(0.7f);
    EXPECT_NEAR(dot->getPositionY(), ground + 5, 0.3);

    kit::setRedDot(button, false);
    EXPECT_FALSE(kit::hasRedDot(button));
}

TEST_F(Widgets, ALongTextStaysBesideTheCaretAsItIsTypedAndStandsStillAsItIsShortened) {
    constexpr float kArea = 200;
    CaretField* field = kit::add(m_content, CaretField::create({kArea, 60}, "", 20), {360, 640});
    TextField* text = nullptr;
    for (Node* child : field->getChildren()) {
        if (auto* found = dynamic_cast<TextField*>(child)) text = found;
    }
    ASSERT_NE(text, nullptr);
    text->beginEditing();
    // Where the text ends, measured from the area's right edge.
    const auto endGap = [&] { return kArea - (text->getPositionX() + text->getTextWidth() / 2); };

    text->insertText("英雄殿堂的旅人永不熄灭");
    // A text that fits the area is centred, as the last check shows, so the flush right edge can
    // only be tested with one that is wider.
    ASSERT_GT(text->getTextWidth(), kArea);
    const float flush = endGap();
    text->insertText("灭");
    EXPECT_NEAR(endGap(), flush, 0.01);

    // The text is centred on its position, so with the position unchanged its end draws back by
    // half the width of the deleted character. The next character typed brings the end to the
    // caret again.
    const float before = text->getPositionX();
    text->deleteBackward();
    EXPECT_FLOAT_EQ(text->getPositionX(), before);
    text->insertText("i");
    EXPECT_NEAR(endGap(), flush, 0.01);

    text->setString("");
    text->insertText("i");
    EXPECT_FLOAT_EQ(text->getPositionX(), kArea / 2);
}

TEST_F(Widgets, EveryTabButTheCurrentOneReportsItsTaps) {
    std::vector<int> selected;
    TabBar* bar = TabBar::create({kDot, kDot, kDot});
    bar->pushAsLayer();
    bar->onSelect([&](int tab) { selected.push_back(tab); });
    // Tapping tab 0 only reports it; the current tab stays 1 until setCurrent() is called, which
    // is why the tap on tab 1 is still silent afterwards. A locked tab reports its tap like an
    // open one.
    bar->setCurrent(1);
    bar->setLocked(2, true);
    for (int tab = 0; tab < 3; ++tab) tap(bar->getTab(tab));
    EXPECT_THAT(selected, ElementsAre(0, 2));
}

}  // namespace
