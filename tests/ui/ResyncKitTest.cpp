#include <map>
#include <set>

#include "model/player/GMPlayer.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/Resync.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr uint32_t kGone = 77;

class ResyncKit : public KitFixture {};

TEST_F(ResyncKit, DropsFromAChoiceWhatThePlayerNoLongerOwns) {
    addHero(2);
    std::vector<uint32_t> list{kGone, kCaptain, 2};
    kit::dropGone(list, &GMPlayer::ownsHero);
    EXPECT_THAT(list, ElementsAre(kCaptain, 2));

    std::set<uint32_t> set{2, kGone};
    kit::dropGone(set, &GMPlayer::ownsHero);
    EXPECT_THAT(set, ElementsAre(2));

    std::map<uint32_t, bool> ticks{{kCaptain, true}, {kGone, true}, {2, false}};
    kit::dropGone(ticks, &GMPlayer::ownsHero);
    EXPECT_THAT(ticks, ElementsAre(Pair(kCaptain, true), Pair(2, false)));

    // An equipment id is not a hero's, even where the numbers meet.
    std::vector<uint32_t> pieces{kCaptain};
    kit::dropGone(pieces, &GMPlayer::ownsEqu);
    EXPECT_THAT(pieces, ElementsAre());
}

TEST_F(ResyncKit, APopupWhoseSubjectIsGoneClosesWithItsCover) {
    const int before = control().getLayerCount();
    control().switchToHeroProperty(kCaptain);
    director().advance(1);
    RZDrawLayer* popup = control().lastLayer();
    const int shown = control().getLayerCount();
    ASSERT_GT(shown, before);

    EXPECT_FALSE(kit::closeIfGone(popup, true));
    EXPECT_EQ(control().getLayerCount(), shown);
    EXPECT_TRUE(kit::closeIfGone(popup, false));
    director().advance(1);
    EXPECT_EQ(control().getLayerCount(), before);
}

TEST_F(ResyncKit, ANoticeThatDidNotComeNamesNoRequest) {
    EXPECT_FALSE(kit::getResyncNotice(nullptr).wasUnanswered(kCmdHeroRefin));
    const ResyncNotice notice{.unanswered = {kCmdHeroRefin}};
    EXPECT_TRUE(kit::getResyncNotice(&notice).wasUnanswered(kCmdHeroRefin));
}

}  // namespace
