/*
 * Checks who hears a touch and in what order, and what typed text turns into before a field gets
 * it. Listeners and fields write what they receive into a list or string, so one comparison covers
 * order, omissions and duplicates at once. A touch is claimed in its Began phase, and the later
 * phases go to the claimants. Typed text goes to the one field attached at the time.
 */
#include "stage/input/TextInput.h"
#include "stage/input/TouchDispatcher.h"
#include "tests/support/RunningScene.h"

using namespace stage;
using testing::ElementsAre;

namespace {

class Touches : public RunningScene {
protected:
    TouchListener* listener(const std::string& name, bool claims, Node* node = nullptr) {
        TouchListener* result = TouchListener::create();
        // Without a node the listener stays unregistered, and the test must hand it to the
        // dispatcher itself. The name is copied into the handler, which outlives this call.
        result->onTouchBegan = [=, this](const Touch&) {
            events.push_back(name);
            return claims;
        };
        result->onTouchMoved = note(name + " moved");
        result->onTouchEnded = note(name + " ended");
        result->onTouchCancelled = note(name + " cancelled");
        if (node) node->addTouchListener(result);
        return result;
    }

    TouchDispatcher* touches = director->getTouchDispatcher();
};

TEST_F(Touches, GoToNegativePrioritiesThenFrontToBack) {
    Node* parent = add();
    Node* behind = Node::create();
    // A child below zero is drawn before its parent, so the touch reaches it after the parent. The
    // listeners are registered out of order and all refuse, so each one hears the tap.
    parent->addChild(behind, -1);
    touches->addListener(listener("late", false), 1);
    listener("behind", false, behind);
    listener("parent", false, parent);
    listener("child", false, add(Node::create(), parent));
    listener("front", false, add());
    touches->addListener(listener("-1", false), -1);
    touches->addListener(listener("-128", false), -128);
    touches->tap({});
    EXPECT_THAT(events, ElementsAre("-128", "-1", "front", "child", "parent", "behind", "late"));
}

TEST_F(Touches, OnlyClaimantsFollowAndASwallowerEndsTheLine) {
    listener("covered", true, add());
    // From the front the order is watcher, refuser, swallower, covered. Claiming without
    // swallowing lets the touch go on, and so does swallowing without claiming; the swallower does
    // both, so "covered" hears nothing.
    listener("swallower", true, add())->setSwallowTouches(true);
    listener("refuser", false, add())->setSwallowTouches(true);
    listener("watcher", true, add());
    // A move with no touch begun reaches no one, and neither does the end that follows the cancel.
    touches->dispatch(TouchPhase::Moved, {});
    touches->dispatch(TouchPhase::Began, {});
    touches->dispatch(TouchPhase::Moved, {1, 1});
    touches->cancelTouch();
    touches->dispatch(TouchPhase::Ended, {});
    EXPECT_THAT(events, ElementsAre("watcher", "refuser", "swallower", "watcher moved", "swallower moved",
                                    "watcher cancelled", "swallower cancelled"));
}

TEST_F(Touches, AHandlerMayDestroyItsScreenAndOpenAnother) {
    Node* screen = add();
    listener("sibling", true, add(Node::create(), screen));
    Node* button = add(Node::create(), screen);
    TouchListener* closer = listener("closer", true, button);
    closer->onTouchBegan = [=, this](const Touch&) {
        screen->removeFromParent();
        // Clears the handler while it is running. The lines after it still use the captured screen
        // and button, so the dispatcher has to keep the closure, and the removed nodes, alive
        // until the call returns.
        closer->onTouchBegan = nullptr;
        listener("new", true, add());
        events.push_back(button->getParent() == screen ? "held" : "lost");
        return true;
    };
    // Lets the pool go first, so that the tree is what still owns the nodes when the handler
    // removes them.
    director->step();
    touches->tap({});
    EXPECT_THAT(events, ElementsAre("held"));
    touches->tap({});
    EXPECT_THAT(events, ElementsAre("held", "new", "new ended"));
}

TEST_F(Touches, AListenerOutlastsCleanUpButNotItsRemoval) {
    const RefPtr<Node> node = add();
    TouchListener* own = listener("own", true, node);
    TouchListener* fixed = listener("fixed", true);
    touches->addListener(fixed, -1);
    node->removeFromParent();
    add(node.get());
    touches->dispatch(TouchPhase::Began, {});
    // Removed between Began and Ended, so "fixed" gets no end although it had claimed the touch.
    fixed->remove();
    touches->dispatch(TouchPhase::Ended, {});
    touches->removeListener(own);
    touches->tap({});
    EXPECT_THAT(events, ElementsAre("fixed", "own", "own ended"));
}

// Writes each call as a mark: [text] for an insertion, < for a deletion, (text cursor) for a
// composition and a full stop for losing the keyboard.
struct Field : Node, TextInputClient {
    void insertText(const std::string& text) override { heard += '[' + text + ']'; }
    void deleteBackward() override { heard += '<'; }
    void setComposition(const std::string& text, size_t cursor) override {
        heard += '(' + text + ' ' + std::to_string(cursor) + ')';
    }
    void onKeyboardDetached() override { heard += '.'; }
    std::string heard;
};

using TypedText = RunningScene;

TEST_F(TypedText, ReachesOnlyTheFieldThatHasTheKeyboard) {
    TextInput* input = director->getTextInput();
    auto first = makeRef<Field>();
    const auto second = makeRef<Field>();
    input->attach(first);
    input->attach(second);
    // Detaching a field that no longer has the keyboard must leave the present one attached.
    input->detach(first);
    // The backspace splits the text into separate calls, the tab is dropped, and the newline takes
    // the keyboard away, so "lost" has no receiver.
    input->type("英a\b\tb\nlost");
    EXPECT_EQ(first->heard, ".");
    EXPECT_EQ(second->heard, "[英a]<[b].");

    input->attach(first);
    // The input does not own its client; it has to forget a field that is destroyed while
    // attached.
    first = nullptr;
    EXPECT_EQ(input->getClient(), nullptr);
}

TEST_F(TypedText, ACompositionLosesControlCharactersAndKeepsItsCursorInIt) {
    TextInput* input = director->getTextInput();
    const auto field = makeRef<Field>();
    input->compose("unheard", 0);
    input->attach(field);
    // The cursor counts characters. Of the three before it one is the dropped newline, so 3
    // becomes 2; a cursor past the end, as in the next call, stops at the end.
    input->compose("a\nb\tc", 3);
    input->compose("中文", std::string::npos);
    input->compose("", 0);
    EXPECT_EQ(field->heard, "(abc 2)(中文 2)( 0)");
}

}  // namespace
