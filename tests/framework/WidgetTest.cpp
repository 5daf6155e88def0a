/*
 * Covers the ready-made widgets: buttons, edit boxes, the drifting hint, outlined labels, the
 * progress bar and the sum panel. Tests save plain white pictures under the names the widgets
 * load, build a widget and check its geometry or the text that shown() collects from its visible
 * nodes. Where behaviour depends on time or touch, the widget is first put into a running scene
 * with show(), then frames are stepped or touches dispatched.
 */
#include "framework/GameFont.h"
#include "framework/widget/ErrorRemind.h"
#include "framework/widget/RZBordureLabel.h"
#include "framework/widget/RZProgressBar.h"
#include "framework/widget/RZSpriteBTN.h"
#include "framework/widget/RZSumPanel.h"
#include "framework/widget/RZUIFactory.h"
#include "stage/widget/Button.h"
#include "stage/widget/EditBox.h"
#include "tests/framework/FrameworkFixture.h"

using namespace stage;
using engine::RZEngine;

namespace {

class FrameworkWidget : public FrameworkFixture {
protected:
    ErrorRemind* showHint() const {
        // The hint's background has to exist before the hint is created.
        shipPicture("UILogin/tongyongxiaotishikuang.png", 300, 60);
        return show(ErrorRemind::create());
    }

    Sprite* blankSprite(int width, int height) const {
        // The size is in the name, so sprites of different sizes come from different files.
        const std::string name = stage::format("%dx%d.png", width, height);
        shipPicture(name, width, height);
        return RZEngine::getSprite(name);
    }

    // The pictures and texts on show, in drawing order.
    static std::string shown(Node* root) {
        std::string all;
        for (const Node* node : root->listInDrawOrder()) {
            const std::string own = node->getShownPicture() + node->getShownText();
            // Nodes hidden through a parent are left out too, and a node with neither picture nor
            // text adds nothing.
            if (!own.empty() && node->isVisibleInTree()) all += own + ' ';
        }
        return all;
    }
};

}  // namespace

TEST_F(FrameworkWidget, AGeneralButtonShowsItsCaptionOrElseItsWordPicture) {
    for (const char* state : {"5_N", "5_S", "5_D", "6_N", "6_S", "6_D"}) {
        shipPicture(stage::format("UIGeneral/tongyonganniu%s.png", state), 100, 40);
    }
    shipPicture("word", 20, 20);
    EXPECT_EQ(shown(RZUIFactory::createGnlBTN(5, "OK", "word")), "UIGeneral/tongyonganniu5_N.png OK ");
    // The word picture is used when the caption is empty, centred in the 100 by 40 button.
    EXPECT_EQ(RZUIFactory::createGnlBTN(5, "", "word")->getChildren().front()->getPosition(), Vec2(50, 20));
    EXPECT_EQ(RZUIFactory::createGnlBTN(5, "", "none")->getChildrenCount(), 0);
    EXPECT_EQ(RZUIFactory::createGnlBTN(0, "OK"), nullptr);
    EXPECT_EQ(RZUIFactory::createGnlBTN(10, "OK"), nullptr);

    // Dimmed, style 5 changes to its D picture while style 6 keeps N, although a D picture for it
    // was saved as well.
    for (const auto& [style, picture] : {std::pair{5, "5_D"}, {6, "6_N"}}) {
        Button* button = RZUIFactory::createGnlBTN(style, "");
        button->setBright(false);
        EXPECT_EQ(shown(button), stage::format("UIGeneral/tongyonganniu%s.png ", picture));
    }
}

TEST_F(FrameworkWidget, EditBoxesTakeSixteenCharactersAndOnlyThePlainOneLineBreaks) {
    shipPicture("box", 300, 50);
    EXPECT_EQ(RZUIFactory::createEditBoxInCommon("none"), nullptr);
    EditBox* plain = RZUIFactory::createEditBoxInCommon("box");
    EditBox* password = RZUIFactory::createEditBoxInPassWord("box");
    EXPECT_EQ(plain->getContentSize(), Size(300, 50));
    for (EditBox* box : {plain, password}) {
        box->insertText("ab\ncd");
        box->insertText("0123456789abcdef");
    }
    // The line break counts as a character: 5 from the first insertion leave room for 11 of the
    // second.
    EXPECT_EQ(plain->getText(), "ab\ncd0123456789a");
    EXPECT_EQ(password->getText().find('\n'), std::string::npos);
    EXPECT_EQ(password->getText().size(), 16u);
    EXPECT_EQ(shown(password).find("0123"), std::string::npos);
}

TEST_F(FrameworkWidget, AHintRestsDriftsAndRemovesItself) {
    // The reference lets the hint be examined after it has removed itself from the scene.
    const RefPtr<ErrorRemind> hint = showHint();
    hint->setErrorLabel("first");
    hint->setErrorLabel("second");
    EXPECT_EQ(shown(hint), "UILogin/tongyongxiaotishikuang.png second ");

    // The hint rests for 61 frames and then rises 2 units a frame for another 61: 960 + 61 * 2 =
    // 1082. It is removed on frame 122.
    stepFrames(61);
    EXPECT_EQ(hint->getErrorLabelPosition(), Vec2(360, 960));
    stepFrames(60);
    EXPECT_NE(hint->getParent(), nullptr);
    stepFrames(1);
    EXPECT_EQ(hint->getParent(), nullptr);
    EXPECT_EQ(hint->getErrorLabelPosition(), Vec2(360, 1082));
}

TEST_F(FrameworkWidget, ATapDismissesAHintAndStillReachesTheScreen) {
    Node* scene = showHint()->getParent();
    bool tapped = false;
    Widget* screen = Widget::create();
    screen->setContentSize({100, 100});
    screen->setTouchEnabled(true);
    screen->onTap([&] { tapped = true; });
    // Order -1 puts the screen behind the hint, so a tap has to get past the hint to reach it.
    scene->addChild(screen, -1);

    tap({10, 10});
    tap({10, 10});
    EXPECT_TRUE(tapped);
    // Only the screen is left, and the second tap found no hint to dismiss.
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(FrameworkWidget, AHintsEndCallbackDecidesWhatBecomesOfIt) {
    int calls = 0;
    ErrorRemind* removed = showHint();
    removed->setMoveEndCallFun([&](Ref*) {
        // With a callback set, removal is up to the callback. The counter is raised after it, so
        // the closure must still be alive once the hint has left its parent.
        removed->removeFromParent();
        ++calls;
    });
    // 130 frames go past the 122 that a hint takes, which would expose a second call.
    stepFrames(130);
    EXPECT_EQ(calls, 1);

    ErrorRemind* kept = showHint();
    kept->setMoveEndCallFun([&](Ref*) { ++calls; });
    // A tap ends the hint at once: the callback runs, and the later frames neither move the hint
    // nor call it again.
    tap({10, 10});
    stepFrames(130);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(kept->getErrorLabelPosition(), Vec2(360, 960));
}

TEST_F(FrameworkWidget, ASpriteButtonAnswersInItsMiddleAndRestoresItsWord) {
    shipPicture("frame", 200, 100);
    shipPicture("normal", 50, 20);
    shipPicture("pressed", 50, 20);
    EXPECT_EQ(RZSpriteBTN::create("frame", "none", "pressed"), nullptr);
    RZSpriteBTN* button = show(RZSpriteBTN::create("frame", "normal", "pressed"));
    button->setPosition(300, 300);
    std::string phases;
    button->addTouchEventListener([&](Widget* sender, TouchPhase phase) {
        EXPECT_EQ(sender, button);
        phases += std::to_string(static_cast<int>(phase));
    });

    // The frame spans x from 200 to 400. A tap 25 units inside its edge is ignored, while one 45
    // units inside is answered.
    tap({225, 300});
    tap({245, 300});
    touch(TouchPhase::Began, {300, 300});
    EXPECT_EQ(shown(button), "frame pressed ");
    // Dragging out restores the normal word, and lifting the finger there counts as a cancelled
    // touch.
    touch(TouchPhase::Moved, {600, 600});
    touch(TouchPhase::Ended, {600, 600});
    EXPECT_EQ(shown(button), "frame normal ");

    button->setBTNtouchEnable(false);
    tap({300, 300});
    // The tap gives 0 and 2, the drag 0, 1 and 3; the tap near the edge and the one on the
    // disabled button add nothing.
    EXPECT_EQ(phases, "02013");
    director->advance(0.6f + 0.3f);
    EXPECT_NEAR(button->getChildren().back()->getScale(), 1.05, 0.005);
}

TEST_F(FrameworkWidget, AnOutlinedLabelSurroundsItsText) {
    auto* label = RZBordureLabel::createWithTTF("a", kGameFont, 20, color::kBlack, color::kWhite, 2);
    label->setText("longer");
    const Node* text = label->getChildren().back();
    // An outline of 2 on both sides adds 4 to the width and to the height.
    EXPECT_EQ(label->getContentSize(), text->getContentSize() + Size(4, 4));
    std::vector<Vec2> offsets;
    for (const Node* child : label->getChildren()) offsets.push_back(child->getPosition() - text->getPosition());
    // Four copies shifted by 2 form the outline, and the text itself comes last so that it is
    // drawn over them.
    EXPECT_EQ(offsets, (std::vector<Vec2>{{-2, 0}, {2, 0}, {0, 2}, {0, -2}, {0, 0}}));
}

TEST_F(FrameworkWidget, AProgressBarGrowsFromItsInset) {
    Sprite* bar = blankSprite(200, 10);
    auto* progress = RZProgressBar::create(blankSprite(220, 20), bar, 100, 75, 10, 0);
    // The width is 200 * 75 / 100 = 150, and the bar is centred in height: (20 - 10) / 2 = 5.
    EXPECT_EQ(bar->getBoundingBox(), Rect(10, 5, 150, 10));
    // The value is not limited to its maximum: 200 * 3 / 2 = 300.
    progress->setValue(3, 2);
    EXPECT_EQ(bar->getBoundingBox(), Rect(10, 5, 300, 10));
    // A maximum of zero gives an empty bar instead of a division by zero.
    progress->setValue(3, 0);
    EXPECT_EQ(bar->getContentSize().width, 0);
}

TEST_F(FrameworkWidget, ASumPanelKeepsItsInsetsAndCentresALoneText) {
    Sprite* icon = blankSprite(30, 30);
    Label* text = Label::createWithTTF("1", kGameFont, 20);
    auto* panel = RZSumPanel::create(blankSprite(200, 40), icon, text, 20, 20);
    panel->setText("999999");
    EXPECT_EQ(icon->getBoundingBox(), Rect(20, 5, 30, 30));
    // The longer text grows to the left, as its right edge stays at 200 - 20 = 180.
    EXPECT_FLOAT_EQ(text->getBoundingBox().getMaxX(), 180);
    // With no icon the text gives up the right inset and moves to the middle of the 200 by 40
    // panel.
    panel->setIcon(nullptr);
    EXPECT_EQ(text->getPosition(), Vec2(100, 20));
}
