// Lies over the tutorial battle while it is paused: first it carries the pictures of the opening cut-scenes, then the
// dialogue at the beginning and the end of each wave.
#pragma once

#include "battle/simulation/FighterAddress.h"
#include "framework/scene/RZDrawLayer.h"

namespace stage {
class Label;
}

class TouchSprite;

class BattleGuideLayer : public RZDrawLayer {
public:
    struct Dialogue {
        BattleSide side;
        const char* portraitImage;
        const char* speakerName;
        const char* lineText;
    };

    static BattleGuideLayer* create();
    bool init() override;

    // Shows the step's first line.
    void setStep(uint32_t step);
    // Both tell whether there was a line to show.
    bool showDialogue();
    bool nextDialogue();

    // The pictures of the cut-scenes, known by their tags. After `removeAniBg` there are none, and none can be added.
    int addSprite(stage::Node* sprite);
    stage::Node* getSprite(int tag) const;
    void clearAni();
    void removeAniBg();

private:
    void addDialogueBox();
    void addSkipButton();
    void showPortrait(const Dialogue& line);
    void widgetTouchEvent();
    void btnTouchEvent();

    bool m_aniPlaying = true;
    uint32_t m_step = 0;
    uint32_t m_lineIndex = 0;
    stage::Node* m_dialogueBox = nullptr;
    stage::Label* m_nameLabel = nullptr;
    stage::Label* m_textLabel = nullptr;
    stage::Node* m_portrait = nullptr;
    stage::Node* m_cutSceneNode = nullptr;
    TouchSprite* m_skipAniButton = nullptr;
};
