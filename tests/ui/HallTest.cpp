// What the hall's playthroughs cannot arrange or time.
#include "model/mail/SystemMailManage.h"
#include "model/notice/NoticeManage.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameFixture.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/hall/StaminaClock.h"
#include "ui/hall/menus/ChangeNameLayer.h"
#include "ui/hall/wall/WallBTN.h"

using namespace stage;

namespace {

class Hall : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        finishLoad();
    }

    // The extra frame lets the hall settle before a test looks at it.
    static void openHall() {
        control().switchToHallLayer();
        director().step();
    }

    // Returns the first match in draw order, skipping nodes that are hidden themselves or through
    // a parent, and null if there is none.
    template <class Test>
    static Node* findIf(Test test) {
        for (Node* node : director().getRunningScene()->listInDrawOrder()) {
            if (node->isVisibleInTree() && test(node)) return node;
        }
        return nullptr;
    }

    // By the end of its picture's name, or by its text.
    static Node* find(const std::string& name) {
        return findIf(
            [&](Node* node) { return node->getShownPicture().ends_with(name) || node->getShownText() == name; });
    }

    // Null when no overlay is visible, which the tests read as the hall being free.
    static GuideOverlay* overlay() {
        return dynamic_cast<GuideOverlay*>(findIf([](Node* node) { return dynamic_cast<GuideOverlay*>(node); }));
    }

    static void addNotice(uint32_t id, const std::string& text) {
        const auto notice = makeRef<NoticeInfo>();
        notice->setNoticeId(id);
        notice->setContent(text);
        NoticeManage::getManage()->insertNotice(NoticeManage::kNoticeAction, notice);
    }
};

TEST_F(Hall, ALessonBringsItsBuildingIntoViewAndEndsWithATapOnIt) {
    const std::pair<uint32_t, const char*> lessons[] = {
        {3, "beijing_lianjinshi_N.png"}, {5, "beijing_zhengfa_N.png"}, {6, "beijing_jinjichang_N.png"}};
    for (const auto& [step, building] : lessons) {
        SCOPED_TRACE(building);
        control().setLockStep(step);
        openHall();
        ASSERT_TRUE(overlay());
        // The point is asked for anew in each lesson, because it must lie on the building where
        // that now stands on screen.
        const Vec2 point = overlay()->getTapPoint();
        EXPECT_TRUE(find(building)->containsWorldPoint(point));

        // A tap elsewhere leaves the lesson on. The tap on its point sets the lock step to 0 and
        // removes the overlay, so the next round starts free.
        director().getTouchDispatcher()->tap({80, 70});
        EXPECT_EQ(control().getLockStep(), step);
        director().getTouchDispatcher()->tap(point);
        EXPECT_EQ(control().getLockStep(), 0u);
        EXPECT_FALSE(overlay());
    }
}

TEST_F(Hall, StaysFreeInALessonOfAnotherScreen) {
    // Step 4 is not among the hall's lessons above, so an overlay here would block the hall for no
    // reason.
    control().setLockStep(4);
    GuideManage::getManage()->setCurStep(GuideManage::kGuideLineup);
    control().nextSubStep();
    openHall();
    EXPECT_FALSE(overlay());
}

TEST_F(Hall, TheLampFollowsTheMailAfterTheHallWasCovered) {
    openHall();
    control().switchToActivityLayer();
    control().removeLastGroup();
    director().advance(0.2f);
    // The slash keeps out pictures whose longer names end the same way. The parent is taken
    // because that is the node that swings.
    const Node* lamp = find("/deng.png")->getParent();
    EXPECT_EQ(lamp->getRotation(), 0);

    // The test announces nothing here; half a second must be enough for the hall to show the
    // change.
    SystemMailManage::getManage()->setNotify(true);
    director().advance(0.5f);
    EXPECT_TRUE(find("xinxiangdengguang.png"));
    EXPECT_NE(lamp->getRotation(), 0);

    SystemMailManage::getManage()->setNotify(false);
    director().advance(0.5f);
    EXPECT_FALSE(find("xinxiangdengguang.png"));
    EXPECT_EQ(lamp->getRotation(), 0);
}

TEST_F(Hall, NoticesRestThenSlideOutInTurn) {
    addNotice(1, "first");
    addNotice(2, "second");
    openHall();
    const Node* text = find("first");
    ASSERT_TRUE(text);
    // The notice rests in the middle at 0.9 s and has moved left by 1.2 s.
    director().advance(0.9f);
    EXPECT_EQ(text->getPositionX(), 360);
    director().advance(0.3f);
    EXPECT_LT(text->getPositionX(), 360);

    // Stepping by single frames stops right at the change, so the second rest is timed from its
    // start. The limit of 3000 ends the loop if the text never changes, and the check below then
    // fails.
    for (int frame = 0; frame < 3000 && text->getShownText() == "first"; ++frame) director().step();
    director().advance(0.9f);
    EXPECT_EQ(text->getShownText(), "second");
    EXPECT_EQ(text->getPositionX(), 360);
}

// On a whole point the next one is five minutes away, from the first frame on.
TEST_F(Hall, TheStaminaCountdownNeverRestsAtZero) {
    player().setMaxStrength(120 * GMPlayer::kStrengthUnitsPerPoint);
    // A point is 300 units, one a second, so the maximum is 36000. 35700 is 119 whole points and
    // leaves 5:00, 35999 leaves one second, and from 36000 on there is no countdown.
    const std::pair<uint32_t, const char*> cases[] = {{35700, "5:00"}, {35701, "4:59"},  {35999, "0:01"},
                                                      {0, "5:00"},     {36000, nullptr}, {36300, nullptr}};
    for (const auto& [units, shown] : cases) {
        player().setOriginalStrength(units);
        EXPECT_EQ(stamina::getCountdown(player()).value_or("none"), shown ? shown : "none") << units;
    }

    player().setOriginalStrength(90 * GMPlayer::kStrengthUnitsPerPoint);
    openHall();
    EXPECT_TRUE(find("5:00"));
    EXPECT_FALSE(find("0:00"));
}

TEST_F(Hall, ACoveredTopBarFollowsReplies) {
    openHall();
    control().switchToActivityLayer();
    player().setCoinSum(4321);
    // The reply comes while the hall is covered, and no frame is stepped afterwards, so the new
    // sum must be there as soon as the cover goes.
    announce(kCmdChangeName);
    control().removeLastGroup();
    EXPECT_TRUE(find("4321"));
}

TEST_F(Hall, AWallButtonIsHitOnlyWhereItsPictureIsOpaque) {
    WallBTN* button = WallBTN::create("UICommonFile/beijing_jiuguan_N.png");
    ASSERT_TRUE(button);
    // With its corner as anchor and no parent, the button's own points are the same as the
    // touch's.
    button->setAnchorPoint({0, 0});
    const auto hits = [button](float x, float y) { return button->onTouchBegan(Touch({x, y})); };
    EXPECT_TRUE(hits(180, 60));
    EXPECT_FALSE(hits(210, 310));
    EXPECT_FALSE(hits(110, 0));
    // This point lies left of the picture, where there is no pixel to read, and counts as a miss.
    EXPECT_FALSE(hits(-1, 60));
}

TEST(Nickname, HoldsOnlyWordCharactersAndEastAsianScripts) {
    // UTF-32 keeps characters beyond U+FFFF in one element. The ideographic space U+3000 is
    // allowed, though the plain space below is not.
    for (const char32_t legal : std::u32string(U"aZ9_英あ한\u3000\U00024E00")) {
        EXPECT_TRUE(ChangeNameLayer::isAsciiLegal(legal)) << static_cast<uint32_t>(legal);
    }
    // The accented letter shows that Latin letters count only without accents, and the full-width
    // comma that East Asian punctuation is not let in wholesale.
    for (const char32_t illegal : std::u32string(U" -.é，\u2FE0\u9FC0\U0001F600")) {
        EXPECT_FALSE(ChangeNameLayer::isAsciiLegal(illegal)) << static_cast<uint32_t>(illegal);
    }
}

}  // namespace
