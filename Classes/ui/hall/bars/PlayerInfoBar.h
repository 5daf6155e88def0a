// The top bar: the player's name, balances, level and stamina, the VIP and task buttons, and the bulletin board.
#pragma once

#include "stage/scene/Node.h"
#include "ui/hall/FramePoll.h"

namespace stage {
class Label;
class ProgressTimer;
}  // namespace stage

class BulletinBoard;

class PlayerInfoBar : public stage::Node {
public:
    static PlayerInfoBar* create() { return stage::create<PlayerInfoBar>(); }

    bool init() override;
    void update(float dt) override;

    // Everything but the bulletin.
    void freshPlayerInfo();
    // The dot that tells of a task reward to claim.
    void setNewRemind();
    void reSetNewRemind();

private:
    void addButtons();
    void addBalances();
    void addGauges();
    stage::Node* addShadowedButton(const std::string& normal, const std::string& pressed, float left,
                                   const std::string& shadow, float shadowY, std::function<void()> onTap);

    void setExpProgressTimer();
    void setStrengthLabel();
    void setDownCountLabel();
    void pollTasks();

    stage::Label* m_nameLabel = nullptr;
    stage::Label* m_vipLabel = nullptr;
    stage::Label* m_goldLabel = nullptr;
    stage::Label* m_diamondLabel = nullptr;
    stage::Label* m_levelLabel = nullptr;
    stage::Label* m_strengthLabel = nullptr;
    stage::Label* m_countdownLabel = nullptr;
    stage::ProgressTimer* m_expBar = nullptr;
    stage::ProgressTimer* m_strengthBar = nullptr;
    stage::Node* m_rewardButton = nullptr;
    BulletinBoard* m_bulletin = nullptr;
    FramePoll m_poll;
};
