#pragma once

#include <map>
#include <string>

#include "config/GameEnums.h"
#include "stage/widget/Layout.h"

class WidgetNotify;
namespace stage {
class Button;
class Label;
class ListView;
}  // namespace stage

// The list of stories, or of one story's sections. Its owner appends the cells and hears of their taps through
// `updateWidget(kTapped, id, what was tapped)`.
class ScriptList : public stage::Layout {
public:
    static constexpr uint32_t kTapped = 2;
    enum Tap : uint32_t { kTapSection, kTapSweep, kTapStory };

    struct Section {
        uint32_t id = 0;
        std::string name;
        uint32_t bossHeroId = 0;
        uint32_t needStrength = 0;
        uint32_t remainTimes = 0;
        uint32_t maxTimes = 0;  // 0: no daily limit
    };

    // The owner may be null.
    static ScriptList* create(WidgetNotify* owner) { return stage::initialized(new ScriptList(owner)); }
    bool init() override;

    void setChapterCell(uint32_t storyId, const std::string& name, uint32_t passStar, uint32_t maxStar, StoryType type,
                        bool passed);
    void setActivityStoryCell(uint32_t storyId, const std::string& name, uint32_t remainMinutes, bool open);
    void freshActivity(uint32_t storyId, uint32_t remainMinutes, bool open);
    void setSectionCell(const Section& section, uint32_t passStar);
    void setActivitySectionCell(const Section& section, bool open);
    void setSectionDescriptiion(const std::string& text);
    // How far from its top the list is scrolled, for a list built anew in its place.
    float getScrolled() const;
    void scrollTo(float scrolled);

    // The story lesson's, and what the tutorial does in place of a tap on their cells.
    static constexpr uint32_t kFirstStoryId = 30001000;
    static constexpr uint32_t kFirstSectionId = 29001001;
    void setGuideChapterEvent() { report(kFirstStoryId, kTapStory); }
    void setGuideSectionEvent() { report(kFirstSectionId, kTapSection); }

private:
    explicit ScriptList(WidgetNotify* owner) : m_owner(owner) {}
    // Appends a cell with this button as its background.
    stage::Node* addCell(stage::Button* button, uint32_t id, Tap tap);
    stage::Node* addSectionCell(stage::Button* button, const Section& section, bool open);
    void sweepButtonTouchEvent(uint32_t sectionId);
    void report(uint32_t id, Tap tap);

    WidgetNotify* m_owner;
    stage::ListView* m_listView = nullptr;
    std::map<uint32_t, stage::Label*> m_countdowns;
};
