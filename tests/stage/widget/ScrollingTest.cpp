/*
 * Drags, flings and taps lists, scroll views and pages, and checks where the content comes to
 * rest, which events are reported and whether a button inside still gets its tap. The helpers put
 * a view at kView and fill a list with rows of known size, so world positions can be worked out by
 * hand. A slow drag adds no glide while a fling does, and director->advance lets the time pass in
 * which glides, bounces and page turns finish.
 */
#include "stage/widget/ListView.h"
#include "stage/widget/PageView.h"
#include "stage/widget/Slider.h"
#include "tests/stage/widget/WidgetFixture.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr Rect kView{100, 200, 400, 300};
// The middle of the top row, which is 60 high and ends at the view's top, y 500.
constexpr Vec2 kFirstRow{300, 470};
constexpr float kTolerance = 0.01f;

class Scrolling : public WidgetFixture {
protected:
    template <class View>
    View* addView(View* view) {
        view->setContentSize(kView.size);
        return place(view, kView.origin);
    }

    // Rows of 100 by 60, each filled by a button.
    ListView* addList(int rows, ListView* list = ListView::create()) {
        addView(list)->setGravity(ListView::Gravity::CenterHorizontal);
        for (int i = 0; i < rows; ++i) {
            Layout* row = Layout::create({100, 60});
            place(Button::create("red"), {50, 30}, row)->setTag(0);
            list->pushBackCustomItem(row);
        }
        return list;
    }

    static PageView* createPages(int count) {
        PageView* view = PageView::create();
        for (int i = 0; i < count; ++i) view->addPage(Layout::create());
        // Set after the pages are added, so the pages must take the new size.
        view->setContentSize(kView.size);
        return view;
    }

    static Button* buttonOf(const ListView* list, int row) { return list->getItem(row)->getChildByTag<Button>(0); }
    // How far the content has moved up from its start: 0 at the top, 300 at the end of ten rows
    // (600 high in a view of 300), negative when pulled down past the top.
    static float scrolled(const ScrollView* view) {
        return view->getInnerContainer()->getBoundingBox().getMaxY() - kView.size.height;
    }
};

// Drags its content sideways and leaves out the base's release, as a list that turns pages does.
class SidewaysList : public ListView {
public:
    int releases = 0;

protected:
    void handleMoveLogic(const Touch& touch) override {
        getInnerContainer()->setPositionX(touch.getLocation().x - touch.getStartLocation().x);
        // Turned off in the middle of a drag, so the release must reach a list that no longer
        // takes touches.
        setTouchEnabled(false);
    }
    void handleReleaseLogic(const Touch&) override { ++releases; }
};

}  // namespace

TEST_F(Scrolling, AListStartsAtTheTopAndIsNeverShorterThanItsView) {
    ListView* list = addList(2);
    list->setItemsMargin(5);
    EXPECT_EQ(list->getInnerContainerSize(), kView.size);
    // 500 - 60 - 5 - 60 puts the row's bottom at 375, and a row 100 wide centred in 400 starts at
    // x 250.
    EXPECT_EQ(list->getItem(1)->getWorldBoundingBox(), Rect(250, 375, 100, 60));

    Widget* tall = Widget::create();
    tall->setContentSize({200, 500});
    list->insertCustomItem(tall, 0);
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 630));
    // The content is 630 high, 500 + 60 + 60 and two margins of 5, so its bottom lies 330 under
    // the view's for the tops to meet.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -330));
    EXPECT_EQ(tall->getWorldBoundingBox(), Rect(200, 0, 200, 500));

    tall->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(0)->getWorldBoundingBox(), Rect(250, 440, 100, 60));
}

TEST_F(Scrolling, AListKeepsItsPlaceWhenARowGrowsAndLosesItWhenEmptied) {
    ListView* list = addList(10);
    drag(kFirstRow, {0, 100});
    list->getItem(5)->setContentSize({100, 200});
    director->step();
    EXPECT_EQ(list->getInnerContainerSize().height, 740);
    // The extra 140 goes below: the distance to the top stays at 100.
    EXPECT_NEAR(scrolled(list), 100, kTolerance);

    list->getInnerContainer()->setPositionX(-720);
    list->removeAllItems();
    EXPECT_EQ(list->getChildrenCount(), 0);
    EXPECT_EQ(list->getInnerContainer()->getBoundingBox(), Rect({}, kView.size));
}

TEST_F(Scrolling, ADragFromARowsButtonScrollsAndCancelsTheTapButAWobbleDoesNot) {
    ListView* list = addList(10);
    Phases& phases = record(buttonOf(list, 0));

    drag(kFirstRow, {4, 6});
    EXPECT_EQ(std::exchange(phases, {}), kTapped);
    EXPECT_EQ(scrolled(list), 0);
    EXPECT_EQ(list->getCurSelectedIndex(), 0);

    drag(kFirstRow, {0, 20});
    director->advance(1);
    EXPECT_EQ(phases, kCancelled);
    // The whole 20 is scrolled, including the part before the touch counted as a drag.
    EXPECT_NEAR(scrolled(list), 20, kTolerance);
}

TEST_F(Scrolling, RowsOutsideTheViewTakeNoTouches) {
    const Phases& phases = record(buttonOf(addList(10), 5));
    // Row 5 lies from y 140 to 200, right below the view's lower edge, so this is its middle.
    tap({300, 170});
    EXPECT_TRUE(phases.empty());
}

TEST_F(Scrolling, ASliderInAListKeepsItsDragToItself) {
    ListView* list = addList(10);
    Slider* slider = place(Slider::create(), {50, 30}, list->getItem(0));
    slider->loadBarTexture("green");
    drag(kFirstRow, {30, 80});
    // The finger ends at x 330 on a bar from 250 to 350.
    EXPECT_EQ(slider->getPercent(), 80);
    EXPECT_EQ(scrolled(list), 0);
}

TEST_F(Scrolling, AFlingSlowsDownAndAPressOnlyStopsIt) {
    ListView* list = addList(100);
    // Starts left of the rows, which begin at x 250, so no button is touched.
    fling({120, 250}, {0, 150});
    director->advance(0.25f);
    const float early = scrolled(list) - 150;
    director->advance(0.25f);
    const float late = scrolled(list) - 150 - early;
    EXPECT_GT(late, 50);
    EXPECT_LT(late, early);

    const float caught = scrolled(list);
    // The view's centre is 150 below its top; with 500 scrolled, 650 / 60 gives row 10 as the one
    // under the finger.
    const Phases& phases = record(buttonOf(list, static_cast<int>(caught + 150) / 60));
    tap(kView.center());
    director->advance(1);
    EXPECT_EQ(scrolled(list), caught);
    EXPECT_EQ(phases, kCancelled);
}

TEST_F(Scrolling, OnlyABouncingViewGoesPastItsEndsAndComesBack) {
    for (const bool bounces : {false, true}) {
        SCOPED_TRACE(bounces);
        ListView* list = addList(10);
        list->setBounceEnabled(bounces);
        float furthest = 0;
        list->addScrollListener(
            [&](ScrollView* view, ScrollView::EventType) { furthest = std::max(furthest, scrolled(view)); });

        drag(kFirstRow, {0, -200});
        EXPECT_EQ(scrolled(list) < 0, bounces);
        // The pull past the end is damped: 200 of finger travel moves the content by less than
        // 100.
        EXPECT_GT(scrolled(list), -100);
        director->advance(1);
        EXPECT_EQ(scrolled(list), 0);

        fling({300, 220}, {0, 250});
        director->advance(1.5f);
        EXPECT_EQ(furthest > 300, bounces);
        EXPECT_LT(furthest, 400);
        EXPECT_EQ(scrolled(list), 300);
        EXPECT_FALSE(list->isAutoScrolling());
        list->removeFromParent();
    }
}

TEST_F(Scrolling, JumpsAreSilentAndGlidesAreReported) {
    using Event = ScrollView::EventType;
    ScrollView* view = addView(ScrollView::create());
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setInnerContainerSize({1400, 0});
    Node* child = place(Node::create(), {}, view);
    child->setName("wall");
    std::vector<Event> events;
    view->addScrollListener([&](ScrollView*, Event event) { events.push_back(event); });

    view->jumpToPercent(25);
    director->step();
    // A quarter of the hidden 1000 is 250, so the content starts at x 100 - 250.
    EXPECT_EQ(view->getChildByName("wall")->convertToWorldSpace({}), Vec2(-150, 200));
    EXPECT_TRUE(events.empty());

    view->scrollToPercent(100, 0);
    director->advance(0.1f);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-1000, 0));
    EXPECT_THAT(events, ElementsAre(Event::Scrolling, Event::ScrollToRight));

    // 500 is beyond the left end, and the next step puts the content back to 0.
    view->getInnerContainer()->setPositionX(500);
    director->step();
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(Scrolling, FollowsTheFingerWhenScaledAndAfterBeingReattached) {
    const RefPtr<ListView> list = addList(100);
    press(kFirstRow);
    list->removeFromParent();
    release();
    list->setScale(0.5f);
    scene->addChild(list);

    fling({150, 250}, {0, 50});
    // At half scale, 50 on screen is 100 in the list's own units.
    EXPECT_NEAR(scrolled(list), 100, kTolerance);
    director->advance(0.5f);
    EXPECT_GT(scrolled(list), 200);
}

TEST_F(Scrolling, ASubclassMayMoveTheContentAcrossTheAxisAndAlwaysHearsOfTheRelease) {
    const RefPtr<SidewaysList> list = makeRef<SidewaysList>();
    addList(10, list);
    const Phases& phases = record(buttonOf(list, 0));
    drag(kFirstRow, {-30, 0});
    director->step();
    EXPECT_EQ(list->getInnerContainerPosition().x, -30);
    EXPECT_EQ(phases, kCancelled);

    press(kFirstRow);
    list->removeItem(0);
    // Removing the pressed row ends its touch at once, and the finger's later lift adds no
    // release.
    EXPECT_EQ(list->releases, 2);
    release();
    press(kFirstRow);
    list->removeFromParent();
    release();
    EXPECT_EQ(list->releases, 3);
}

TEST_F(Scrolling, AScrollListenerMayDestroyTheView) {
    addList(100)->addScrollListener([](ScrollView* view, ScrollView::EventType) {
        // Removes the view while it is gliding, from a call the view itself makes.
        if (view->isAutoScrolling()) view->removeFromParent();
    });
    fling(kFirstRow, {0, 100});
    director->advance(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(Scrolling, APageIsChosenAtOnceAlsoOffScreen) {
    PageView* view = createPages(4);
    view->scrollToPage(2);
    // There is no page 9, so the choice of page 2 stands.
    view->scrollToPage(9);
    EXPECT_EQ(view->getCurPageIndex(), 2);
    addView(view);
    EXPECT_EQ(view->getPage(2)->getWorldBoundingBox(), kView);

    view->scrollToPage(0);
    EXPECT_EQ(view->getCurPageIndex(), 0);
    director->advance(1);
    EXPECT_EQ(view->getPage(0)->getWorldBoundingBox(), kView);
}

TEST_F(Scrolling, ALongOrQuickSwipeTurnsOnePage) {
    struct Swipe {
        float distance;
        bool quick;
        int page;
    };
    PageView* view = addView(createPages(3));
    std::vector<int> turns;
    view->addEventListener([&](PageView* sender, PageView::EventType) { turns.push_back(sender->getCurPageIndex()); });

    // Starting on page 0: no page lies before it, 80 is too short, a quick 280 turns one page
    // only, a slow 200 is half the width and turns, the last page has no next, and a quick 60
    // turns back.
    for (const Swipe swipe :
         {Swipe{200, false, 0}, {-80, false, 0}, {-280, true, 1}, {-200, false, 2}, {-200, true, 2}, {60, true, 1}}) {
        swipe.quick ? fling(kView.center(), {swipe.distance, 0}) : drag(kView.center(), {swipe.distance, 0});
        director->advance(0.05f);
        // A tap during the turn must not leave the page halfway.
        tap(kView.center());
        director->advance(1);
        EXPECT_EQ(view->getPage(swipe.page)->getWorldBoundingBox(), kView) << swipe.distance;
    }
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

TEST_F(Scrolling, ASinglePageStaysPutAndLeavesItsButtonsTheirTaps) {
    PageView* view = addView(createPages(1));
    const Phases& phases = record(place(Button::create("red"), {200, 150}, view->getPage(0)));
    fling(kView.center(), {40, 0});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2());
    EXPECT_EQ(phases, kTapped);
}

TEST_F(Scrolling, DrawsNothingOutsideTheView) {
    director->shutdown();
    ASSERT_TRUE(director->open({DisplayMode::Offscreen}));
    SetUp();
    // Scrolls by 30, a tenth of 300, so that rows straddle both edges of the view: one from y 470
    // to 530 and one from 170 to 230.
    addList(10)->jumpToPercent(10);

    const Image frame = director->captureFrame().value();
    // Image rows count from the top and scene heights from the bottom.
    const auto isRedAt = [&](int y) { return frame.getPixel(300, frame.getHeight() - 1 - y).rgb() == color::kRed; };
    for (const int y : {200, 350, 499}) EXPECT_TRUE(isRedAt(y)) << y;
    for (const int y : {199, 500}) EXPECT_FALSE(isRedAt(y)) << y;
}
