// A large picture that ships as horizontal strips, put together again. It is placed by its centre, like a sprite.
#pragma once

#include "stage/scene/Layer.h"

class CutImage : public stage::Layer {
public:
    enum TileSet : unsigned {
        // The six formations, in the order of their ids.
        kFormation1 = 0,
        kFormation2 = 1,
        kFormation3 = 2,
        kFormation4 = 3,
        kFormation5 = 4,
        kFormation6 = 5,

        kCommonBackdrop = 6,
        kSquadBackdrop = 7,
        kFormationBackdrop = 8,
        kLoginBackdrop = 9,
        kHalfPanel = 10,
        kSkillInfoPanel = 11,
        kEquipInfoPanel = 12,
        kHeroInfoPanel = 13,
        kCreditsPanel = 14,
        kLoadingBackdrop = 15,
        kInvitePanel = 16,
        kFriendInfoPanel = 17,
        kRefiningPanel = 18,
        kPrizeWheel = 19,
        kUpgradePanel = 20,
        kCommonPanel = 21,
        kScreenCover = 22,
    };

    // Null for a number that is no tile set. A missing strip is left out.
    static CutImage* create(unsigned index) { return stage::create<CutImage>(index); }

    using Layer::init;
    virtual bool init(unsigned index);
};
