// The strip on the task screen's activity tab: the day's activity points as a bar, and the three chests on it.
#pragma once

#include <array>

#include "framework/scene/RZDrawLayer.h"

namespace stage {
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace stage

class ActivityProgress : public RZDrawLayer {
public:
    static constexpr int kChestCount = 3;

    static ActivityProgress* create() { return stage::create<ActivityProgress>(); }
    bool init() override;

    void reFlashData();
    // For the host to call when a chest has been claimed: shows what it held.
    void pointBTNEvent();

private:
    struct Chest {
        stage::Button* button = nullptr;
        stage::Sprite* label = nullptr;
    };

    void addChest(int index, const stage::Rect& track);
    void showPoints();
    void showChest(int index, uint32_t status);
    void buttonTouchEvent(uint32_t missionId);

    stage::ProgressTimer* m_fill = nullptr;
    stage::Label* m_pointsLabel = nullptr;
    std::array<Chest, kChestCount> m_chests;
    uint32_t m_claimedMissionId = 0;
};
