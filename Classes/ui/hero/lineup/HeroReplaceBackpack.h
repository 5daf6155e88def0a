#pragma once

// The member chooser's list: ticks heroes into the team or onto the bench, within its places and the player's
// leadership.
#include <map>
#include <vector>

#include "ui/common/list/BackpackBase.h"
#include "ui/hero/lineup/CandidateRow.h"

class HeroReplaceBackpack : public BackpackBase {
public:
    static HeroReplaceBackpack* create(bool master) { return stage::initialized(new HeroReplaceBackpack(master)); }
    explicit HeroReplaceBackpack(bool master) : m_isMaster(master) {}
    bool init() override;
    void initListView(int page) override;

    // The list as ticked; the team begins with the captain.
    std::vector<uint32_t> getCommitData() const;
    bool isFull() const { return m_selectCount >= m_selectLimit; }
    // Shows the lesson's step, when it stands at one of the list's.
    void setGuide();
    // The lesson goes past its confirm button, when it stands there, once the commit it taught is carried out. Tells
    // whether it did.
    static bool catchUpLesson();

private:
    enum ReplaceState { kReplaceFree, kReplaceNoLead, kReplaceCaptain, kReplaceMaster, kReplaceSlave, kReplaceFull };

    ReplaceState getTickedState() const { return m_isMaster ? kReplaceMaster : kReplaceSlave; }
    CandidateRow::Look getLook(ReplaceState state) const;
    void listHeroes();
    void addBottomBar();
    // Counts the ticks anew, and shows what follows from them.
    void updateListView();
    void cellTouchEvent(int index);
    static void comfirmTouchEvent();

    bool m_isMaster;
    std::vector<uint32_t> m_heroIds;
    std::vector<ReplaceState> m_states;
    int m_selectCount = 0;
    int m_selectLimit = 0;
    // The shown page's, by item index.
    std::map<int, CandidateRow*> m_rows;
    stage::Label* m_selectLabel = nullptr;
    stage::Label* m_leadLabel = nullptr;
    stage::Node* m_confirmButton = nullptr;
};
