// The display over the battle field: drop, wave and round counters, the speed and skip buttons, and the floating signs.
#pragma once

#include "framework/scene/RZDrawLayer.h"

class BattleControl;
class TouchSprite;

namespace stage {
class Label;
}

class BattleInfoLayer : public RZDrawLayer {
public:
    // The buttons act on the control, which must already have its field.
    static BattleInfoLayer* create(BattleControl& control);
    explicit BattleInfoLayer(BattleControl& control) : m_control(control) {}
    bool init() override;

    void setWave(unsigned cur, unsigned max);
    void setRound(unsigned cur, unsigned max);
    void addDropCard();
    void addDropBox();
    void enableSkipButton();

    // Tags start at 1 and are never used twice.
    int getUniqueLabelTag() { return m_nextLabelTag++; }
    void addHpLabel(stage::Node* sign) { m_hpLabelNode->addChild(sign); }
    void removeHpLabel(int tag) { m_hpLabelNode->removeChildByTag(tag); }
    stage::Node* getHpLabel(int tag) const { return m_hpLabelNode->getChildByTag(tag); }

private:
    void addDropPanel();
    void addCounterPanel();
    void addSpeedButton();
    void addSkipButton();
    void btnTouchEvent();
    void skipTouchEvent();

    BattleControl& m_control;
    stage::Node* m_hpLabelNode = nullptr;
    int m_nextLabelTag = 1;
    int m_dropCardCount = 0;
    int m_dropBoxCount = 0;
    stage::Label* m_dropCardLabel = nullptr;
    stage::Label* m_dropBoxLabel = nullptr;
    stage::Label* m_waveLabel = nullptr;
    stage::Label* m_roundLabel = nullptr;
    TouchSprite* m_speedButton = nullptr;
    TouchSprite* m_skipButton = nullptr;
};
