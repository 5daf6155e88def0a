/*
 * Stores campaign statuses by id and answers questions about stars, enterable sections and known
 * stories. The normal, expert and activity queries pick a map and share the templates in the
 * anonymous namespace. Lookups use find and create no entries, so asking about an unknown id
 * leaves the story counts and id lists unchanged. Which sections a story has, and in what order,
 * comes from the configuration; how far the player got comes from the statuses.
 */
#include "model/story/StatusManage.h"

#include "config/ResPool.h"
#include "config/story/StoryRes.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/battle/SweepStatus.h"
#include "model/story/ActivitySectionStatus.h"
#include "model/story/ActivityStoryStatus.h"
#include "model/story/ExpertSectionStatus.h"
#include "model/story/ExpertStoryStatus.h"
#include "model/story/NormalSectionStatus.h"
#include "model/story/NormalStoryStatus.h"

namespace {

// The result takes its constness from the map, so starsOf gets a pointer to const. Adding other
// entries does not invalidate the pointer, because std::map does not move its elements.
template <class Map>
auto* findStatus(Map& statuses, uint32_t id) {
    const auto found = statuses.find(id);
    return found == statuses.end() ? nullptr : &found->second;
}

template <class Map>
uint32_t starsOf(const Map& sections, uint32_t sectionId) {
    const auto* status = findStatus(sections, sectionId);
    return status ? status->getPassStar() : 0;
}

template <class Map>
IdList idsOf(const Map& statuses) {
    IdList ids;
    // std::map iterates by key, so the ids come out in ascending order.
    for (const auto& [id, status] : statuses) ids.push_back(id);
    return ids;
}

IdList sectionsOf(uint32_t storyId) {
    const StoryRes* story = ResPool::getStoryResPool()->getRes(storyId);
    // A story without a record yields an empty list, so reachedSections returns an empty list for
    // it too.
    return story ? story->getSectionList() : IdList{};
}

template <class Map>
IdList reachedSections(const Map& sections, uint32_t storyId) {
    IdList reached;
    for (const uint32_t sectionId : sectionsOf(storyId)) {
        // Added before its stars are checked, so that the first unpassed section is included.
        // Sections 11, 12, 13 with 3, 0 and 0 stars give 11 and 12; with no stars at all the
        // result is still 11.
        reached.push_back(sectionId);
        if (starsOf(sections, sectionId) == 0) break;
    }
    return reached;
}

}  // namespace

std::unique_ptr<StatusManage> StatusManage::sm_statusManage;

void StatusManage::init() {
    // A repeated call keeps the existing progress; starting empty takes destroy first.
    if (!sm_statusManage) sm_statusManage = std::make_unique<StatusManage>();
}

void StatusManage::destroy() {
    sm_statusManage.reset();
}

StatusManage* StatusManage::getStatusManage() {
    return sm_statusManage.get();
}

StatusManage::StatusManage()
    : m_lineupStatus(std::make_unique<LineupStatus>()),
      m_battleStatus(std::make_unique<BattleStatus>()),
      m_sweepStatus(std::make_unique<SweepStatus>()) {}

// Defined here because unique_ptr needs the complete LineupStatus, BattleStatus and SweepStatus to
// delete them, and the header only declares those types.
StatusManage::~StatusManage() = default;

NormalSectionStatus* StatusManage::getNormalSectionStatus(uint32_t sectionId) {
    return findStatus(m_normalSections, sectionId);
}

ExpertSectionStatus* StatusManage::getExpertSectionStatus(uint32_t sectionId) {
    return findStatus(m_expertSections, sectionId);
}

ActivitySectionStatus* StatusManage::getActivitySectionStatus(uint32_t sectionId) {
    return findStatus(m_activitySections, sectionId);
}

NormalStoryStatus* StatusManage::getNormalStoryStatus(uint32_t storyId) {
    return findStatus(m_normalStories, storyId);
}

ExpertStoryStatus* StatusManage::getExpertStoryStatus(uint32_t storyId) {
    return findStatus(m_expertStories, storyId);
}

ActivityStoryStatus* StatusManage::getActivityStoryStatus(uint32_t storyId) {
    return findStatus(m_activityStories, storyId);
}

uint32_t StatusManage::getNormalSectionStar(uint32_t sectionId) const {
    return starsOf(m_normalSections, sectionId);
}

uint32_t StatusManage::getExpertSectionStar(uint32_t sectionId) const {
    return starsOf(m_expertSections, sectionId);
}

IdList StatusManage::getValidNormalSectionList(uint32_t storyId) const {
    return reachedSections(m_normalSections, storyId);
}

IdList StatusManage::getValidExpertSectionList(uint32_t storyId) const {
    return reachedSections(m_expertSections, storyId);
}

IdList StatusManage::getValidActivitySectionList(uint32_t storyId) const {
    return sectionsOf(storyId);
}

void StatusManage::getNormalStoryIdList(IdList& storyIds) const {
    storyIds = idsOf(m_normalStories);
}

void StatusManage::getExpertStoryIdList(IdList& storyIds) const {
    storyIds = idsOf(m_expertStories);
}

void StatusManage::getActivityStoryIdList(IdList& storyIds) const {
    storyIds = idsOf(m_activityStories);
}
