// Batches of the developer commands, which fill a test account.
#include "control/GameControl.h"

#include "control/MainControl.h"

int GameControl::testPostPlayerInfo() {
    return request(kCmdTestPostPlayerInfo, MainControl::testPostPlayerInfo);
}

// Sends fifty separate commands straight through MainControl, without request(), and gives 0
// whatever becomes of them.
int GameControl::testAddHeroInfo() {
    constexpr uint32_t kHeroResId = 13069000;
    constexpr int kCopies = 50;
    for (int i = 0; i < kCopies; ++i) MainControl::testAddHeroInfo(kHeroResId);
    return 0;
}

// Eight rounds over five kinds make forty requests. Their results are dropped, so 0 says nothing
// about how they went.
int GameControl::testAddEquInfo() {
    constexpr uint32_t kEquResIds[] = {17000001, 17000002, 17000003, 17000004, 17000005};
    constexpr int kCopies = 8;
    for (int i = 0; i < kCopies; ++i) {
        for (const uint32_t resId : kEquResIds) request(kCmdTestAddEqu, MainControl::testAddEquInfo, resId);
    }
    return 0;
}
