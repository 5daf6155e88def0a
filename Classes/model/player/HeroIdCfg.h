// Hands out item ids for heroes that exist only on the device, in ranges that keep them apart from the server's.
#pragma once

#include <array>
#include <cstdint>

class HeroIdCfg {
public:
    enum HeroIdType : uint32_t {
        kHeroIdOwn,  // given by the server
        kHeroIdFriendCard,
        kHeroIdAssist,
        kHeroIdGuide,
        kHeroIdUnused,
        kHeroIdMonster,
        kHeroIdPreview,
        kHeroIdNone,
    };

    static constexpr uint32_t kRangeSize = 0x10000;

    // 0 when the range is used up or does not exist.
    int allocHeroId(HeroIdType type);
    static HeroIdType getHeroIdType(uint32_t id);

private:
    std::array<uint32_t, kHeroIdNone> m_allocated{};
};
