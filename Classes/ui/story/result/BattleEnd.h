#pragma once

#include <deque>
#include <string>
#include <vector>

#include "control/GameControl.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/base/RefPtr.h"
#include "ui/common/item/BagFlow.h"
#include "ui/story/assist/AssistGathering.h"

class Friend;

namespace stage {
class ListView;
class Widget;
}  // namespace stage

// What a story battle came to.
struct BatendStruct {
    struct Change {
        uint32_t before = 0;
        uint32_t after = 0;
    };

    std::string storyName;
    Change level;
    Change expPercent;
    Change friendBag;
    Change heroBag;
    Change lead;
    Change strength;
    uint32_t exp = 0;
    uint32_t coin = 0;
    uint32_t friendPoint = 0;
    std::vector<PictureStack> dropImages;
};

// The result of a story battle. A win shows its banner at once, and its gains when the server has confirmed them or,
// its reply lost with the link, once the state has been fetched again.
class BattleEnd : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static BattleEnd* create() { return stage::create<BattleEnd>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    // The battle shown, as it was fought. A later start from here sets the shared battle state anew, and one that fails
    // leaves it so.
    struct Fought {
        uint32_t storyId = 0;
        uint32_t sectionId = 0;
        stage::RefPtr<Friend> stranger;  // the assist, when he was chosen as a stranger
    };

    void addBanner();
    void initData();
    void onTouchEnded();
    void leave();
    void againTouchEvent();
    void nextTouchEvent();
    void fightAt(uint32_t sectionId);
    // Chooses the assist of a battle that starts without its usual screens, from the lists as gathered.
    static void battleContinue();

    // BattleEndPanels.cpp
    void setOwnDataNode();
    void addLevelBar(stage::Node* frame) const;
    void setLevelUpNode();
    void showNextLevelUpPart();
    void setDropRes();
    void showACell();
    void showDropRes();
    void setLoseRes();

    // BattleEndGuide.cpp
    void setGuide();
    // Shown once the server holds the win.
    void praiseFirstWin();
    // Opens what the battle has earned, and tells of it.
    void announceUnlocks();
    bool setLock(uint32_t function);

    BatendStruct m_endData;
    Fought m_fought;
    stage::Node* m_cover = nullptr;
    stage::Node* m_levelUpNode = nullptr;  // null unless it waits for the tap that leads on to the drops
    stage::ListView* m_dropList = nullptr;
    stage::Widget* m_listCatcher = nullptr;
    // Built, and waiting for their turn to show.
    std::deque<stage::Node*> m_hiddenParts;
    size_t m_dropsBuilt = 0;
    bool m_isWin = true;
    bool m_isLevelUp = false;
    // The outcome's panels are built; an end sent again after a retry is answered before the resync tells of it.
    bool m_shown = false;
    // Built from the state fetched after a retry, which has opened what the battle opened already.
    bool m_fetched = false;
    std::vector<UnlockFunctionRes::FunctionType> m_closedAtEnd;
    // No reveal is running.
    bool m_canTouch = true;
    BagFlow m_bags{this};
    AssistGathering m_assists{this};
};
