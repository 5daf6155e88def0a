#include "stage/scene/NineSlice.h"
#include "stage/widget/EditBox.h"
#include "stage/widget/TextField.h"
#include "tests/stage/widget/WidgetFixture.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr Vec2 kUpper{300, 600};
constexpr Vec2 kLower{300, 300};

class Typing : public WidgetFixture, public EditBoxDelegate {
protected:
    void type(const std::string& text) { director->getTextInput()->type(text); }

    EditBox* addBox(Vec2 position) {
        EditBox* box = place(EditBox::create({120, 50}, NineSlice::create("red")), position);
        box->setDelegate(this);
        return box;
    }

    static Node* shownLabel(Node* widget) {
        for (Node* node : widget->listInDrawOrder()) {
            if (!node->getShownText().empty()) return node;
        }
        return widget;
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
    tap(kLower + Vec2(190, 0));
    type("\b");
    type("a英雄殿");
    type("x");
    EXPECT_EQ(field->getString(), "a英雄");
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
    EXPECT_LT(text.getMinX(), box->getBoundingBox().getMinX());
    EXPECT_LT(text.getMaxX(), box->getBoundingBox().getMaxX());
}

TEST_F(Typing, AHandlerMayDestroyTheFieldInAnyEvent) {
    using Event = TextField::EventType;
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
