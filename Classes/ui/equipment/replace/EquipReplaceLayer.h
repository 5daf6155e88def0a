// The screen on which a piece is chosen for one of a hero's slots. It puts the piece on, closes, and tells the screen
// below.
#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class EquipReplaceBackpack;
struct ResyncNotice;

class EquipReplaceLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static EquipReplaceLayer* create(uint32_t heroId, const std::vector<uint32_t>& candidates) {
        return stage::create<EquipReplaceLayer>(heroId, candidates);
    }

    using RZDrawLayer::init;
    bool init(uint32_t heroId, const std::vector<uint32_t>& candidates);
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    static void closeWith(uint32_t formType, uint32_t equId);
    static void backButtonTouchEvent();
    void showResynced(const ResyncNotice& notice);

    uint32_t m_heroId = 0;
    // The slot the candidates fit, which the fetched state lists again after a retry.
    EquipPos m_slot = kEquClothes;
    // The piece last chosen, which the answer closes the chooser with.
    uint32_t m_chosenEquId = 0;
    EquipReplaceBackpack* m_list = nullptr;
};
