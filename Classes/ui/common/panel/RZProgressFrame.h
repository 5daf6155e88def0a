// A hero's level and experience bar in one row, placed by its bottom left corner. It can preview a change by blinking
// between the present and the resulting values.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "stage/scene/Node.h"

namespace stage {
class Label;
class ProgressTimer;
}  // namespace stage

class RZProgressFrame : public stage::Node {
public:
    static RZProgressFrame* createWithFile();
    virtual bool initWithFile();

    // Each ends the preview, and stops its own half blinking.
    void setLevelLabel(const std::string& text);
    void setPercentage(float percentage);
    // A frame serves one preview: later values are not shown.
    void setAnimateLV(int from, int to);
    void setAnimateEXP(float from, float to);

    stage::Label* getLevelLabel() const { return m_level; }

    void didPause();
    void didResume();
    void onEnter() override { didResume(); }

private:
    void animateLVbegan();
    void animateLVcall();
    void animateEXPbegan();
    void animateEXPcall();
    void blinkOnce(stage::Node* node, void (RZProgressFrame::*next)());

    stage::Label* m_level = nullptr;
    stage::ProgressTimer* m_bar = nullptr;
    std::optional<std::pair<int, int>> m_levels;
    std::optional<std::pair<float, float>> m_fills;
    bool m_animating = false;
};
