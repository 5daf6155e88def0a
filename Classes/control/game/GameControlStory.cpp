// The campaign's bookkeeping after a won battle or a sweep: stars, tries, and the stories that open.
#include "control/GameControl.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/Lists.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/SweepStatus.h"

using namespace shortcuts;
using IdList = GameControl::IdList;

namespace {

// Keeps the campaign's progress in step with battles and sweeps. passSection reads the battle
// status, records the result for the section by the type of its story and, if the section ends a
// normal or expert story, tries to open the next one; sweepSection only spends tries. The open
// stories follow the configured order, so their number is also the index of the next to open.
// Sections are written before their story, whose status is derived from them.
const StoryResCfg& campaign() {
    return *ResPool::getStoryResCfg();
}

// An unknown story gives an empty list, so no section can count as its last.
IdList sectionsOf(uint32_t storyId) {
    const StoryRes* story = ResPool::getStoryResPool()->getRes(storyId);
    return story ? story->getSectionList() : IdList();
}

// The test for an empty list has to come first, as such a list has no last element.
bool endsWith(const IdList& ids, uint32_t id) {
    return !ids.empty() && ids.back() == id;
}

template <class Section>
void spendTries(Section* section, uint32_t count) {
    // The count is capped at the tries left, because an unsigned subtraction would wrap: 5 from 2
    // leaves 0. A missing section is ignored.
    if (section) section->setRemainTimes(section->getRemainTimes() - std::min(count, section->getRemainTimes()));
}

// Sets the two ids alone; everything else stays as the default constructor leaves it.
template <class Section>
Section unpassedSection(uint32_t storyId, uint32_t sectionId) {
    Section section;
    section.setResId(sectionId);
    section.setStoryId(storyId);
    return section;
}

void addNormalSection(uint32_t storyId, uint32_t sectionId) {
    progress().setNormalSectionStatus(unpassedSection<NormalSectionStatus>(storyId, sectionId));
}

// Unlike a normal section, an expert one gets its full number of tries when it is added.
void addExpertSection(uint32_t storyId, uint32_t sectionId) {
    auto section = unpassedSection<ExpertSectionStatus>(storyId, sectionId);
    section.setRemainTimes(campaign().getExpertStoryMaxNumber());
    progress().setExpertSectionStatus(section);
}

// A story's status is derived from those of its sections.
template <class Story>
Story derivedStory(uint32_t storyId) {
    Story story;
    story.setResId(storyId);
    return story;
}

void recordNormalWin(uint32_t storyId, uint32_t sectionId, uint32_t stars) {
    // The section must be stored before the next line, which dereferences the result of the
    // lookup. This also covers a win in a section that has no status yet.
    if (!progress().getNormalSectionStatus(sectionId)) addNormalSection(storyId, sectionId);
    NormalSectionStatus& section = *progress().getNormalSectionStatus(sectionId);
    // Only a better result is kept: 2 stars after 3 change neither the section nor the story.
    if (stars <= section.getPassStar()) return;
    section.setPassStar(stars);
    progress().setNormalStoryStatus(derivedStory<NormalStoryStatus>(storyId));
}

void recordExpertWin(uint32_t storyId, uint32_t sectionId, uint32_t stars) {
    if (!progress().getExpertSectionStatus(sectionId)) addExpertSection(storyId, sectionId);
    ExpertSectionStatus& section = *progress().getExpertSectionStatus(sectionId);
    // The try is spent before the stars are compared, so a win that brings no more stars costs one
    // too.
    spendTries(&section, 1);
    if (stars <= section.getPassStar()) return;
    section.setPassStar(stars);
    progress().setExpertStoryStatus(derivedStory<ExpertStoryStatus>(storyId));
}

bool openNormalStoryAfter(uint32_t passedStoryId) {
    IdList open;
    progress().getNormalStoryIdList(open);
    // Only the latest open story opens another, so winning the end of an older one again has no
    // effect.
    if (!endsWith(open, passedStoryId) || open.size() >= campaign().getNormalStoryCount()) return false;

    // With three stories open the index is 3, which is the fourth story.
    const uint32_t next = campaign().getNormalStoryId(open.size());
    for (const uint32_t sectionId : sectionsOf(next)) addNormalSection(next, sectionId);
    progress().setNormalStoryStatus(derivedStory<NormalStoryStatus>(next));
    return true;
}

bool openExpertStoryAfter(uint32_t passedStoryId) {
    IdList open;
    progress().getExpertStoryIdList(open);
    if (!endsWith(open, passedStoryId) || open.size() >= campaign().getExpertStoryCount()) return false;

    // The expert stories stay one behind the normal ones until all of those are open.
    const size_t normalCount = progress().getNormalStoryCount();
    const size_t lag = normalCount == campaign().getNormalStoryCount() ? 0 : 1;
    // Say there are 10 normal stories and 4 are open. With 2 expert stories open, 2 + 1 is below 4
    // and a third opens; with 3 open, 3 + 1 is not, and it waits. Once all 10 are open the lag is
    // 0, and the tenth expert story can follow.
    if (open.size() + lag >= normalCount) return false;

    const uint32_t next = campaign().getExpertStoryId(open.size());
    for (const uint32_t sectionId : sectionsOf(next)) addExpertSection(next, sectionId);
    progress().setExpertStoryStatus(derivedStory<ExpertStoryStatus>(next));
    return true;
}

}  // namespace

ChapterType GameControl::getStoryType(uint32_t storyId) const {
    if (lists::contains(campaign().getNormalStoryList(), storyId)) return kStoryNormal;
    if (lists::contains(campaign().getExpertStoryList(), storyId)) return kStoryExpert;
    if (lists::contains(campaign().getActivityStoryList(), storyId)) return kStoryActivity;
    return kStoryNone;
}

// Gives 0 when the section does not belong to the story. For the last section the index is one
// past the end, and lists::idAt decides what comes back.
uint32_t GameControl::getNextSection(uint32_t storyId, uint32_t sectionId) const {
    const IdList sections = sectionsOf(storyId);
    const int index = lists::indexOf(sections, sectionId);
    return index < 0 ? 0 : lists::idAt(sections, index + 1);
}

// Returns 0 only when the win opened a new story, and 1 in every other case, including a win that
// was recorded normally.
int GameControl::passSection() {
    const BattleStatus& battle = *progress().getBattleStatus();
    const uint32_t storyId = battle.getStoryId();
    const uint32_t sectionId = battle.getSectionId();
    const bool endsStory = endsWith(sectionsOf(storyId), sectionId);

    switch (getStoryType(storyId)) {
        case kStoryNormal:
            recordNormalWin(storyId, sectionId, battle.getPassStar());
            return endsStory && openNormalStoryAfter(storyId) ? 0 : 1;
        case kStoryExpert:
            recordExpertWin(storyId, sectionId, battle.getPassStar());
            return endsStory && openExpertStoryAfter(storyId) ? 0 : 1;
        // An activity section spends a try but records no stars and opens no story.
        case kStoryActivity: spendTries(progress().getActivitySectionStatus(sectionId), 1); return 1;
        default: return 1;
    }
}

int GameControl::sweepSection() {
    const SweepStatus& sweep = *progress().getSweepStatus();
    // Sweeps of other story types leave the tries alone.
    if (getStoryType(sweep.getStoryId()) == kStoryExpert) {
        spendTries(progress().getExpertSectionStatus(sweep.getSectionId()), sweep.getSweepCount());
    }
    return 0;
}
