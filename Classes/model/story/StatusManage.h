// The player's progress through the campaign, and the owner of the lineup, battle and sweep state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/story/ActivitySectionStatus.h"
#include "model/story/ActivityStoryStatus.h"
#include "model/story/ExpertSectionStatus.h"
#include "model/story/ExpertStoryStatus.h"
#include "model/story/NormalSectionStatus.h"
#include "model/story/NormalStoryStatus.h"

class BattleStatus;
class LineupStatus;
class SweepStatus;

// Fill it in order: sections first, then stories, because the setResId of a normal or expert story
// reads the section stars back through getStatusManage. That also means init must have run before
// such a story status gets its id. A stored story status is a snapshot: changing a section
// afterwards leaves the story's totals as they were until a newly derived status is stored.
class StatusManage {
public:
    static void init();
    static void destroy();
    // Null before init and after destroy.
    static StatusManage* getStatusManage();

    StatusManage();
    ~StatusManage();

    // Stores a copy under the status's own id, so set the id first; it is 0 by default. An
    // existing entry is overwritten in place, and pointers handed out for it earlier then show the
    // new values.
    void setNormalSectionStatus(const NormalSectionStatus& status) { m_normalSections[status.getResId()] = status; }
    void setExpertSectionStatus(const ExpertSectionStatus& status) { m_expertSections[status.getResId()] = status; }
    void setActivitySectionStatus(const ActivitySectionStatus& status) {
        m_activitySections[status.getResId()] = status;
    }
    void setNormalStoryStatus(const NormalStoryStatus& status) { m_normalStories[status.getResId()] = status; }
    void setExpertStoryStatus(const ExpertStoryStatus& status) { m_expertStories[status.getResId()] = status; }
    void setActivityStoryStatus(const ActivityStoryStatus& status) { m_activityStories[status.getResId()] = status; }

    // Null means no progress: not passed, no stars, no attempts left, not open.
    NormalSectionStatus* getNormalSectionStatus(uint32_t sectionId);
    // The pointers lead into the maps, so writing through one changes the stored progress. They
    // belong to this object and must not be deleted or kept past destroy.
    ExpertSectionStatus* getExpertSectionStatus(uint32_t sectionId);
    ActivitySectionStatus* getActivitySectionStatus(uint32_t sectionId);
    NormalStoryStatus* getNormalStoryStatus(uint32_t storyId);
    ExpertStoryStatus* getExpertStoryStatus(uint32_t storyId);
    ActivityStoryStatus* getActivityStoryStatus(uint32_t storyId);

    // 0 for a section without a status.
    uint32_t getNormalSectionStar(uint32_t sectionId) const;
    uint32_t getExpertSectionStar(uint32_t sectionId) const;
    // Looks at normal sections alone; stars earned on an expert section with the same id do not
    // count.
    bool isPassSection(uint32_t normalSectionId) const { return getNormalSectionStar(normalSectionId) != 0; }

    // The sections that may be entered: up to and including the first unpassed one; in an activity story, all.
    std::vector<uint32_t> getValidNormalSectionList(uint32_t storyId) const;
    std::vector<uint32_t> getValidExpertSectionList(uint32_t storyId) const;
    std::vector<uint32_t> getValidActivitySectionList(uint32_t storyId) const;

    // Counts the stories that have a status here, not those in the configuration.
    int getNormalStoryCount() const { return static_cast<int>(m_normalStories.size()); }
    int getExpertStoryCount() const { return static_cast<int>(m_expertStories.size()); }
    int getActivityStoryCount() const { return static_cast<int>(m_activityStories.size()); }
    // Replaces whatever the passed list held instead of appending to it.
    void getNormalStoryIdList(std::vector<uint32_t>& storyIds) const;
    void getExpertStoryIdList(std::vector<uint32_t>& storyIds) const;
    void getActivityStoryIdList(std::vector<uint32_t>& storyIds) const;

    // Not null: the constructor creates all three objects, and they live as long as this one. The
    // caller does not own them.
    LineupStatus* getLineupStatus() const { return m_lineupStatus.get(); }
    BattleStatus* getBattleStatus() const { return m_battleStatus.get(); }
    SweepStatus* getSweepStatus() const { return m_sweepStatus.get(); }

private:
    static std::unique_ptr<StatusManage> sm_statusManage;

    // With a map for each kind, a normal and an expert section can have the same id without
    // overwriting each other.
    std::map<uint32_t, NormalSectionStatus> m_normalSections;
    std::map<uint32_t, ExpertSectionStatus> m_expertSections;
    std::map<uint32_t, ActivitySectionStatus> m_activitySections;
    std::map<uint32_t, NormalStoryStatus> m_normalStories;
    std::map<uint32_t, ExpertStoryStatus> m_expertStories;
    std::map<uint32_t, ActivityStoryStatus> m_activityStories;
    std::unique_ptr<LineupStatus> m_lineupStatus;
    std::unique_ptr<BattleStatus> m_battleStatus;
    std::unique_ptr<SweepStatus> m_sweepStatus;
};
