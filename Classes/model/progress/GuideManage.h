// Where the player stands in the tutorial.
#pragma once

#include <cstdint>
#include <memory>

class GuideManage {
public:
    enum GuideStep : uint32_t {
        kGuideBattle,
        kGuideSummon,
        kGuideLineup,
        kGuideStory,
        kGuideFirstWin,
        kGuideUpgrade,
        kGuideEvolve,
        kGuideDone,  // the tutorial runs while the step is below this
    };

    static void init();
    static void destroy();
    static GuideManage* getManage();

    bool getIsFirst() const { return m_isFirst; }
    void setFirstDone() { m_isFirst = false; }

    GuideStep getCurStep() const { return m_curStep; }
    // Takes a GuideStep, or the number that the server keeps for it.
    void setCurStep(uint32_t step);
    void finishCurStep() { setCurStep(m_curStep + 1); }

    uint32_t getSubStep() const { return m_subStep; }
    void nextSubStep() { ++m_subStep; }

    void setLockStep(uint32_t value) { m_lockStep = value; }
    uint32_t getLockStep() const { return m_lockStep; }
    void finishLockStep() { m_lockStep = 0; }

private:
    static std::unique_ptr<GuideManage> sm_manage;

    bool m_isFirst = true;
    GuideStep m_curStep = kGuideSummon;
    uint32_t m_subStep = 0;
    uint32_t m_lockStep = 0;  // the hint for a newly opened function that is being shown, or 0
};
