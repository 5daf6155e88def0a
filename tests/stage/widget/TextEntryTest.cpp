/*
 * Types, deletes and composes text through the director's text input and checks what a text field
 * or edit box stores, shows and reports. A tap on a widget makes it the client of the text input;
 * a tap elsewhere or the widget's removal ends that, and text typed without a client goes nowhere.
 * Committed text counts toward the length limit, while a composition is only shown, underlined at
 * the caret, until it is committed or cleared.
 */
#include "stage/scene/ColorLayer.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/Label.h"
#include "stage/widget/EditBox.h"
#include "stage/widget/TextField.h"
#include "tests/stage/widget/WidgetFixture.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr Vec2 kUpper{300, 600};
constexpr Vec2 kLower{300, 300};

// The fixture is the boxes' delegate as well, so their callbacks land in one list in the order
// they came.
class Typing : public WidgetFixture, public EditBoxDelegate {
protected:
    void type(const std::string& text) { director->getTextInput()->type(text); }
    void compose(const std::string& text, size_t cursor = std::string::npos) {
        director->getTextInput()->compose(text, cursor);
    }

    EditBox* addBox(Vec2 position) {
        EditBox* box = place(EditBox::create({120, 50}, NineSlice::create("red")), position);
        box->setDelegate(this);
        return box;
    }

    // Gives the first node in draw order that shows text, or the widget itself when none does, so
    // the result is not null and its shown text is then empty.
    static Node* shownLabel(Node* widget) {
        for (Node* node : widget->listInDrawOrder()) {
            if (!node->getShownText().empty()) return node;
        }
        return widget;
    }

    // The world rectangles of the visible coloured bars inside a widget: the caret, and the underline of a
    // composition.
    static std::vector<Rect> bars(Node* widget) {
        std::vector<Rect> found;
        for (Node* node : widget->listInDrawOrder()) {
            if (dynamic_cast<ColorLayer*>(node) && node->isVisible()) found.push_back(node->getWorldBoundingBox());
        }
        return found;
    }

    // Where a letter of the shown text begins, in the world.
    static float letterX(Node* widget, int index) {
        // The cast holds only while the widget shows some text, since otherwise shownLabel returns
        // the widget itself.
        auto* label = static_cast<Label*>(shownLabel(widget));
        return label->convertToWorldSpace(label->getTextLayout().letters.at(index).cell.origin).x;
    }

    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back(text); }
    void editBoxReturn(EditBox* box) override { calls.push_back("return " + box->getText()); }

    std::vector<std::string> calls;
};

}  // namespace

TEST_F(Typing, AFieldCountsCharactersAndReportsEachStep) {
    using Event = TextField::EventType;
    TextField* field = place(TextField::create("点击输入", "", 30), kLower);
    field->setMaxLength(3);
    field->setTouchSize({400, 60});
    std::vector<Event> events;
    field->addEventListener([&](TextField*, Event event) { events.push_back(event); });
    EXPECT_EQ(shownLabel(field)->getShownText(), "点击输入");
    EXPECT_EQ(field->getTextWidth(), 0);

    type("unheard");
    // 190 is outside the placeholder's text but within half the touch width of 400.
    tap(kLower + Vec2(190, 0));
    type("\b");
    // Four characters for a limit of three, so the last is cut; the x that follows has no room and
    // gives no event, like the deletion in the empty field.
    type("a英雄殿");
    type("x");
    EXPECT_EQ(field->getString(), "a英雄");
    // Deletes one whole character, not a byte, and the line break then ends the editing.
    type("\b\n");
    EXPECT_EQ(shownLabel(field)->getShownText(), "a英");
    EXPECT_EQ(field->getTextWidth(), field->getContentSize().width);
    EXPECT_THAT(events, ElementsAre(Event::Attached, Event::InsertText, Event::DeleteBackward, Event::Detached));
}

TEST_F(Typing, ATouchElsewhereEndsTheEditingBeforeItReachesAButton) {
    addBox(kUpper);
    place(Button::create("green"), kLower)->onTap([this] { calls.push_back("button"); });
    tap(kUpper);
    type("me");
    // A second tap on the box being edited neither ends nor restarts the editing, so begin appears
    // once.
    tap(kUpper);
    tap(kLower);
    type("unheard");
    EXPECT_THAT(calls, ElementsAre("begin", "me", "end", "return me", "button"));
}

TEST_F(Typing, TheKeyboardMovesBetweenBoxesAndLeavesWithARemovedOne) {
    const EditBox* first = addBox(kUpper);
    EditBox* second = addBox(kLower);
    tap(kUpper);
    tap(kLower);
    type("b");
    EXPECT_EQ(first->getText(), "");
    EXPECT_EQ(second->getText(), "b");

    second->removeFromParent();
    director->step();
    EXPECT_EQ(director->getTextInput()->getClient(), nullptr);
    tap({10, 10});
}

TEST_F(Typing, APasswordIsHiddenAndOnlyAFreeBoxKeepsLineBreaks) {
    EditBox* box = addBox(kLower);
    box->setPasswordEnabled(true);
    // Goes in without a tap first; the line break is dropped, and each character shows as one
    // star.
    box->insertText("密\n码");
    EXPECT_EQ(box->getText(), "密码");
    EXPECT_EQ(shownLabel(box)->getShownText(), "**");

    box->setInputMode(EditBox::InputMode::Any);
    box->insertText("\n");
    EXPECT_EQ(box->getText(), "密码\n");
}

TEST_F(Typing, ALongTextKeepsItsEndInTheBox) {
    EditBox* box = addBox(kLower);
    tap(kLower);
    type("a text much longer than its box");
    const Rect text = shownLabel(box)->getWorldBoundingBox();
    // The start of the text sticks out on the left while its end stays inside on the right.
    EXPECT_LT(text.getMinX(), box->getBoundingBox().getMinX());
    EXPECT_LT(text.getMaxX(), box->getBoundingBox().getMaxX());
}

TEST_F(Typing, AHandlerMayDestroyTheFieldInAnyEvent) {
    using Event = TextField::EventType;
    // Each pass removes the field in a different event, and the input that follows must then find
    // no client. The tap, the letters, the deletion and the tap elsewhere cause the four events in
    // this order.
    for (const Event fatal : {Event::Attached, Event::InsertText, Event::DeleteBackward, Event::Detached}) {
        place(TextField::create("text", "", 30), kLower)->addEventListener([fatal](TextField* field, Event event) {
            if (event == fatal) field->removeFromParent();
        });
        director->step();
        tap(kLower);
        type("ab\b");
        tap({10, 10});
        EXPECT_EQ(scene->getChildrenCount(), 0);
        EXPECT_EQ(director->getTextInput()->getClient(), nullptr);
    }
}

TEST_F(Typing, ACompositionShowsUnderlinedAtTheCaretUntilItIsCommitted) {
    EditBox* box = addBox(kLower);
    box->setMaxLength(3);
    tap(kLower);
    type("ab");
    compose("zhong");
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(shownLabel(box)->getShownText(), "abzhong");
    const std::vector<Rect> shown = bars(box);
    ASSERT_EQ(shown.size(), 2u);
    // The bars come in draw order, first the underline and then the caret.
    const Rect underline = shown[0];
    EXPECT_FLOAT_EQ(underline.getMinX(), letterX(box, 2));
    EXPECT_NEAR(underline.getMaxX(), shownLabel(box)->getWorldBoundingBox().getMaxX(), 1);
    EXPECT_LT(underline.getMaxY(), shownLabel(box)->getWorldBoundingBox().getMidY());
    EXPECT_NEAR(shown[1].getMinX(), underline.getMaxX(), 1);

    compose("zhong", 2);
    // Two characters into the composition, behind the two of ab, is letter 4.
    EXPECT_FLOAT_EQ(bars(box)[1].getMinX(), letterX(box, 4));

    // The limit counts only what is committed: the composition shows in full, and a commit that does not fit is cut.
    compose("");
    type("中");
    compose("guo");
    EXPECT_EQ(shownLabel(box)->getShownText(), "ab中guo");
    compose("");
    // The three places are taken, so this adds nothing and is not reported.
    type("国");
    EXPECT_EQ(shownLabel(box)->getShownText(), "ab中");
    EXPECT_EQ(bars(box).size(), 1u);
    EXPECT_THAT(calls, ElementsAre("begin", "ab", "ab中"));
}

TEST_F(Typing, ACompositionIsHiddenInAPasswordAndEndsWithTheEditing) {
    EditBox* box = addBox(kLower);
    box->setPlaceHolder("密码");
    box->setPasswordEnabled(true);
    tap(kLower);
    compose("mima");
    EXPECT_EQ(shownLabel(box)->getShownText(), "****");
    // The width includes the composition although the stored text is still empty.
    EXPECT_GT(box->getTextWidth(), 0);

    // No box stands here, so the tap only ends the editing and drops the composition.
    tap(kUpper);
    compose("unheard");
    EXPECT_EQ(box->getComposition(), "");
    EXPECT_EQ(shownLabel(box)->getShownText(), "密码");
    EXPECT_TRUE(bars(box).empty());
}

TEST_F(Typing, AFieldGrowsWithItsCompositionAndKeepsItsInputRect) {
    using Event = TextField::EventType;
    TextField* field = place(TextField::create("点击输入", "", 30), kLower);
    field->setTouchSize({400, 60});
    std::vector<Event> events;
    field->addEventListener([&](TextField*, Event event) { events.push_back(event); });
    tap(kLower);
    const Rect inputRect = field->getInputRect();
    EXPECT_EQ(inputRect, Rect::centeredAt(kLower, {400, 60}));

    compose("ying");
    const float composing = field->getTextWidth();
    compose("");
    type("英");
    EXPECT_GT(composing, field->getTextWidth());
    EXPECT_EQ(field->getTextWidth(), field->getContentSize().width);
    // The field changes its width around its middle, so the input rectangle keeps its centre.
    EXPECT_EQ(field->getInputRect().getMidX(), inputRect.getMidX());
    field->endEditing();
    // Clearing the composition counts as Composing too, hence two of them.
    EXPECT_THAT(events,
                ElementsAre(Event::Attached, Event::Composing, Event::Composing, Event::InsertText, Event::Detached));
}
