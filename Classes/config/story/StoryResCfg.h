// The campaign settings: the three lists of stories, sweeps, and the battles of the tutorial.
#pragma once

#include "config/pool/BaseRes.h"

// The settings mix ids of other records with plain numbers. Just the ids are pushed, and no setter
// changes the row afterwards, so what was pushed stays in step with what the getters return.
class StoryResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        IdList normalStoryList;
        IdList expertStoryList;
        uint32_t friendPoint = 0;
        uint32_t strangerPoint = 0;
        uint32_t expertStoryMaxNumber = 0;
        uint32_t activityStoryMaxNumber = 0;
        IdList activityStoryList;
        uint32_t freeSweepNum = 0;
        uint32_t sweepDiamondNum = 0;
        IdList vipAddSweepNum;
        uint32_t guideStoryId = 0;
        uint32_t guideHeroTroopId = 0;       // the five heroes lent for the opening battle
        uint32_t guideAniSectionId = 0;      // the opening battle
        uint32_t guideDropSectionId = 0;     // fought in place of the tutorial's first section
        uint32_t guideDropEquSectionId = 0;  // fought in place of the section that gives the first equipment
    };

    // A new field that holds an id needs its own push in this constructor. Points, limits and
    // sweep numbers are amounts and must stay out, or they would be taken for ids. The pushes read
    // m_row, as the lists have been moved out of row.
    explicit StoryResCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.normalStoryList);
        pushCallId(m_row.expertStoryList);
        pushCallId(m_row.activityStoryList);
        // The tutorial's story, troop and sections are pushed by themselves, because nothing here
        // requires them to appear in the three lists above.
        pushCallId(m_row.guideStoryId);
        pushCallId(m_row.guideHeroTroopId);
        pushCallId(m_row.guideAniSectionId);
        pushCallId(m_row.guideDropSectionId);
        pushCallId(m_row.guideDropEquSectionId);
    }
    const Row& row() const { return m_row; }

    // The list getters return references into this record, so a caller that needs a list for
    // longer than the record lives must copy it.
    const IdList& getNormalStoryList() const { return m_row.normalStoryList; }
    const IdList& getExpertStoryList() const { return m_row.expertStoryList; }
    uint32_t getFriendPoint() const { return m_row.friendPoint; }
    uint32_t getStrangerPoint() const { return m_row.strangerPoint; }
    uint32_t getExpertStoryMaxNumber() const { return m_row.expertStoryMaxNumber; }
    uint32_t getActivityStoryMaxNumber() const { return m_row.activityStoryMaxNumber; }
    const IdList& getActivityStoryList() const { return m_row.activityStoryList; }
    uint32_t getFreeSweepNum() const { return m_row.freeSweepNum; }
    uint32_t getSweepDiamondNum() const { return m_row.sweepDiamondNum; }
    const IdList& getVipAddSweepNum() const { return m_row.vipAddSweepNum; }
    uint32_t getGuideStoryId() const { return m_row.guideStoryId; }
    uint32_t getGuideHeroTroopId() const { return m_row.guideHeroTroopId; }
    uint32_t getGuideAniSectionId() const { return m_row.guideAniSectionId; }
    uint32_t getGuideDropSectionId() const { return m_row.guideDropSectionId; }
    uint32_t getGuideDropEquSectionId() const { return m_row.guideDropEquSectionId; }

    // Each count goes with the id getter below it: a list of 4 stories has the indexes 0 to 3. An
    // index is a place in its own list, so it means nothing in the other two.
    uint32_t getNormalStoryCount() const { return static_cast<uint32_t>(m_row.normalStoryList.size()); }
    uint32_t getNormalStoryId(uint32_t index) const { return entryAt(m_row.normalStoryList, index); }
    uint32_t getExpertStoryCount() const { return static_cast<uint32_t>(m_row.expertStoryList.size()); }
    uint32_t getExpertStoryId(uint32_t index) const { return entryAt(m_row.expertStoryList, index); }
    uint32_t getActivityStoryCount() const { return static_cast<uint32_t>(m_row.activityStoryList.size()); }
    uint32_t getActivityStoryId(uint32_t index) const { return entryAt(m_row.activityStoryList, index); }
    // Static, so that StoryRes can work out a star total without a settings record at hand.
    static constexpr uint32_t getMaxStar() { return sm_maxStar; }

private:
    // Each story's full star count is a multiple of this, so a change here moves them all at once.
    static constexpr uint32_t sm_maxStar = 3;

    Row m_row;
};
