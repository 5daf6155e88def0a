/*
 * Tests lists that show their items in pages of 20: turning by swipe or by call, scrolling within
 * a page, refilling, replacing, and keeping the last row clear of the plates at the foot.
 * NumberList tags each row with its item's index, so a test can tell from the first row which page
 * is up. PagedList keeps one such list in m_list and works on whichever page is current. Rows
 * slide in and pages turn over time, so the helpers advance the clock before anything is read;
 * tests about an unfinished turn or drag call drag() or the turning methods directly.
 */
#include "tests/ui/KitFixture.h"
#include "ui/common/list/BackpackBase.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/common/list/ListSwap.h"
#include "ui/common/list/ScrollThumb.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr const char* kRow = "UIGeneral/tongyonglang_N.png";
constexpr float kViewHeight = 800;
constexpr Vec2 kOnRow{360, 740};
// One point past the limit: a swipe of 200 points springs back, one of 201 turns the page.
constexpr Vec2 kLeft{-201, 0};
constexpr Vec2 kRight{201, 0};

class NumberList : public BackpackBase {
public:
    // The count has to be set first, since the vector and the pages are built from it. Each fill
    // starts again on page 1.
    void fill(int count) {
        setItemCount(count);
        initListVector();
        initListView(1);
    }
    // As a list refreshed in place reads its items again.
    void refillWith(int count) {
        setItemCount(count);
        refill();
    }

    void initListView(int page) override {
        showPage(page, {.size = {720, kViewHeight}}, [this](int index) {
            // The index runs through the whole list, so the second page starts at 20, while
            // getPlaceOnPage() gives the row's place within its page. The tap handler copies the
            // index, because it runs long after this call has returned.
            ListRow* row = ListRow::create(kRow, kRow, getPlaceOnPage(index), [=, this] { tapped.push_back(index); });
            row->setTag(index);
            return row;
        });
    }

    std::vector<int> tapped;
};

class PagedList : public KitFixture {
protected:
    void show(int count) {
        // A later call in the same test fills the same list again. The wait lets the rows finish
        // sliding in, so that touches meet them in their places.
        if (!m_list) m_list = kit::add(m_content, create<NumberList>(), {0, 0});
        m_list->fill(count);
        director().advance(1.5f);
    }

    static void swipe(Vec2 by, Vec2 from = kOnRow, TouchPhase end = TouchPhase::Ended) {
        drag(from, by, end);
        director().advance(2);
    }

    // The first item on the page, and how many it holds.
    std::pair<int, int> shown() const {
        // Needs a page with at least one row; an empty list has no first item to ask for its tag.
        return {page().getItem(0)->getTag(), static_cast<int>(page().getItems().size())};
    }
    // Looked up on each call, because turning a page or replacing the list changes which one is
    // current.
    ListViewBase& page() const { return *m_list->getCurList(); }
    float scrolled() const { return kit::getScrolled(&page()); }
    // Zero or less when the rows do not fill the view, so callers have to clamp it.
    float scrollRange() const { return page().getInnerContainerSize().height - page().getContentSize().height; }
    // The second of three pages, scrolled down 300 points.
    void showSecondPageScrolled() {
        show(45);
        m_list->nextPageCallFunN();
        kit::scrollTo(&page(), 300);
        director().step();
    }
    // The thumb is the list's last child only as long as nothing, such as a plate, is added after
    // it.
    Node* thumb() const { return m_list->getChildren().back(); }

    NumberList* m_list = nullptr;
};

TEST_F(PagedList, PagesFortyFiveItemsAndWrapsAtBothEnds) {
    show(45);
    // Each swipe starts from the page where the one before it ended. The last falls one point
    // short and has to leave page 2 where it was.
    for (const auto& [by, text, rows] : std::vector<std::tuple<Vec2, std::string, std::pair<int, int>>>{
             {kLeft, "2/3", {20, 20}},
             {kLeft, "3/3", {40, 5}},
             {kLeft, "1/3", {0, 20}},
             {kRight, "3/3", {40, 5}},
             {kRight, "2/3", {20, 20}},
             {{-200, 0}, "2/3", {20, 20}},
         }) {
        swipe(by);
        EXPECT_EQ(m_list->getPageText(), text);
        EXPECT_EQ(shown(), rows);
        EXPECT_EQ(page().getInnerContainerPosition().x, 0);
    }
    // None of the swipes may count as a tap on the row where it began.
    EXPECT_THAT(m_list->tapped, ElementsAre());
    tap(kOnRow);
    EXPECT_THAT(m_list->tapped, ElementsAre(20));
}

TEST_F(PagedList, ATurnedAwayPageGivesItsRowsBackAfterTheTurn) {
    show(45);
    // The reference keeps the page alive once the list has let go of it, so its rows can still be
    // counted.
    const RefPtr<ListViewBase> first = &page();
    m_list->nextPageCallFunN();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getItems().size(), 20u);
    director().advance(0.5f);
    EXPECT_TRUE(first->getItems().empty());

    // Turned back at once, a page is filled anew, not on top of its old rows.
    m_list->nextPageCallFunN();
    // From page 2 on to 3 and straight back, with no time for the left page to give up its rows.
    // Filled on top of them, it would hold 40.
    m_list->prePageCallFunN();
    EXPECT_EQ(m_list->getPageText(), "2/3");
    EXPECT_EQ(shown(), std::make_pair(20, 20));
}

TEST_F(PagedList, TurnsFromTheEmptyAreaToo) {
    show(21);
    swipe(kLeft);
    // Page 2 holds only item 20, at the top, so a finger at height 100 touches no row.
    swipe(kLeft, {360, 100});
    EXPECT_EQ(m_list->getPageText(), "1/2");
}

TEST_F(PagedList, TurnsOnlyWhileThereAreSeveralPages) {
    show(0);
    EXPECT_EQ(m_list->getPageText(), "1/1");
    EXPECT_THAT(picturesIn(thumb()), ElementsAre());

    show(20);
    // Uses drag() without a wait: a page that had followed the finger would still be on its way
    // back, and so not at 0.
    drag(kOnRow, kLeft);
    EXPECT_EQ(page().getInnerContainerPosition().x, 0);

    show(21);
    swipe(kLeft);
    EXPECT_EQ(m_list->getPageText(), "2/2");
}

TEST_F(PagedList, TheFirstMoveChoosesBetweenScrollingAndTurning) {
    show(45);
    const float top = page().getInnerContainerPosition().y;
    // Both drags go more than 200 points sideways, so the angle alone decides. This one turns the
    // page and must not scroll it; the next scrolls by its full 300 points and must not turn.
    swipe({-220, 310});  // 35.4 degrees from the vertical
    EXPECT_EQ(m_list->getCurPage(), 2);
    EXPECT_EQ(page().getInnerContainerPosition().y, top);

    swipe({-210, 300});  // 35.0
    EXPECT_EQ(m_list->getCurPage(), 2);
    EXPECT_EQ(page().getInnerContainerPosition(), Vec2(0, top + 300));
}

TEST_F(PagedList, ACancelledOrCoveredDragLeavesItUsable) {
    show(45);
    swipe({-100, 0}, kOnRow, TouchPhase::Cancelled);
    EXPECT_EQ(page().getInnerContainerPosition().x, 0);

    // The finger is still down when the cover comes, so no end of the touch will put the page
    // back. It has to be in place as soon as it is uncovered.
    drag(kOnRow, {-100, 0}, TouchPhase::Moved);
    coverAndUncover();
    EXPECT_EQ(page().getInnerContainerPosition().x, 0);

    swipe(kLeft);
    EXPECT_EQ(m_list->getCurPage(), 2);
}

TEST_F(PagedList, ARefilledListKeepsThePageAndItsScrollAsFarAsTheyStillReach) {
    struct Case {
        int count;
        std::string pageText;
        int firstRow;
    };
    // From page 2 of 45 items: 30 items still leave ten rows on it, though with less to scroll,
    // while 15 do away with the page and lead back to the first. A first row of -1 stands for a
    // page without rows.
    for (const auto& [count, pageText, firstRow] :
         std::vector<Case>{{45, "2/3", 20}, {50, "2/3", 20}, {30, "2/2", 20}, {15, "1/1", 0}, {0, "1/1", -1}}) {
        SCOPED_TRACE(count);
        showSecondPageScrolled();
        m_list->refillWith(count);
        director().step();
        EXPECT_EQ(m_list->getPageText(), pageText);
        if (firstRow < 0) continue;
        EXPECT_EQ(shown().first, firstRow);
        // The old 300 points are kept if the page still reaches that far. A range of 120 would
        // give 120, and a page shorter than the view gives 0.
        EXPECT_FLOAT_EQ(scrolled(), std::min(300.0f, std::max(0.0f, scrollRange())));
    }
}

TEST_F(PagedList, AReplacedListTakesUpTheOldOnesPlaceUnlessToldToStartAtTheTop) {
    for (const bool keepPlace : {true, false}) {
        SCOPED_TRACE(keepPlace);
        showSecondPageScrolled();
        auto* fresh = create<NumberList>();
        fresh->fill(45);
        // m_list has to follow the replacement, since the helpers below and the next round's
        // show() work through it.
        m_list = kit::replaceList(m_content, m_list, fresh, {0, 0}, keepPlace);
        director().step();
        EXPECT_EQ(m_list->getPageText(), keepPlace ? "2/3" : "1/3");
        EXPECT_FLOAT_EQ(scrolled(), keepPlace ? 300 : 0);
    }
}

TEST_F(PagedList, TheThumbShowsTheVisibleShare) {
    show(20);
    // With 2000 points of rows the share is 0.4: the thumb is 320 high, and scrolling by 300
    // lowers its top by 120, to 680. At the end it has come down by 1200 * 0.4 = 480 and stands on
    // 0.
    const float share = kViewHeight / page().getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(thumb()->getContentSize().height, kViewHeight * share);
    EXPECT_FLOAT_EQ(thumb()->getBoundingBox().getMaxY(), kViewHeight);

    swipe({0, 300});
    EXPECT_NEAR(thumb()->getBoundingBox().getMaxY(), kViewHeight - 300 * share, 0.01);
    page().jumpToBottom();
    director().step();
    EXPECT_NEAR(thumb()->getBoundingBox().getMinY(), 0, 0.01);
}

TEST_F(PagedList, ScrolledToTheEndTheLastRowStandsClearOfThePlates) {
    // Most panels add their plates before the first page, some after it; a plate may also reach below the foot.
    for (const auto& [platesFirst, plateBottom] :
         std::vector<std::pair<bool, float>>{{true, 0}, {false, 0}, {true, -10}}) {
        SCOPED_TRACE(testing::Message() << platesFirst << " " << plateBottom);
        // A list of its own for each case, removed at the end, so no plates are left over for the
        // next. m_list stays null here, which rules out page() and the other helpers.
        auto* list = kit::add(m_content, create<NumberList>(), {0, 0});
        std::vector<Node*> plates;
        const auto addPlates = [&] {
            plates = {kit::addPagePlate(list, "1/2", plateBottom)->getParent(),
                      kit::addCountPlate(list, "携带数 25/40", plateBottom)->getParent()};
        };
        if (platesFirst) addPlates();
        list->fill(25);
        if (!platesFirst) addPlates();
        director().advance(1.5f);

        ListViewBase& page = *list->getCurList();
        // The view keeps its full height with the plates there; the room for them has to come from
        // within the scrolled content.
        EXPECT_EQ(page.getBoundingBox(), Rect(0, 0, 720, kViewHeight));
        page.jumpToBottom();
        director().step();
        // Item 19 is the last of the 20 on the first page. World boxes are compared, as the row
        // and the plates have different parents.
        const Rect last = page.getChildByTag(19)->getWorldBoundingBox();
        for (const Node* plate : plates) EXPECT_FALSE(last.intersectsRect(plate->getWorldBoundingBox()));

        // So does a page turned to and back, which builds its rows anew.
        list->nextPageCallFunN();
        list->prePageCallFunN();
        list->getCurList()->jumpToBottom();
        director().step();
        const Rect again = list->getCurList()->getChildByTag(19)->getWorldBoundingBox();
        for (const Node* plate : plates) EXPECT_FALSE(again.intersectsRect(plate->getWorldBoundingBox()));
        list->removeFromParent();
    }
}

TEST_F(PagedList, AnUnpagedListKeepsItsLastRowClearOfThePlatesToo) {
    ListView* list = kit::addList(m_content, {0, 0, 720, kViewHeight});
    const Node* plate = kit::addCountPlate(m_content, "系统邮件：25/30", -2)->getParent();
    // Filled after the plate came, and filled again, as a list of mail or of applications is.
    for (int round = 0; round < 2; ++round) {
        // Emptying the list must not lose the room that was made for the plate, which is added
        // only once.
        list->removeAllItems();
        for (int i = 0; i < 25; ++i) list->pushBackCustomItem(ListRow::create(kRow, i));
        director().advance(1.5f);
        list->jumpToBottom();
        director().step();
        EXPECT_FALSE(list->getItem(24)->getWorldBoundingBox().intersectsRect(plate->getWorldBoundingBox()));
    }
}

TEST_F(PagedList, ARowThatIsCoveredWhileSlidingInEndsInItsPlace) {
    ListRow* row = kit::add(m_content, ListRow::create(kRow, 3));
    const Vec2 home = row->getContentSize().center();
    // The body slides while the row itself stays put. In a row 600 wide it would start 400 + 210
    // points to the right of its home.
    EXPECT_FLOAT_EQ(row->getBody()->getPositionX(), home.x + row->getContentSize().width * 2 / 3 + 210);
    director().advance(0.1f);
    coverAndUncover();
    // Read straight after the uncovering: the slide is not resumed but finished at once.
    EXPECT_EQ(row->getBody()->getPosition(), home);
}

}  // namespace
