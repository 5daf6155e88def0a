// The screen on which the pieces to feed are ticked. It only reports: the forge closes it.
#pragma once

#include <map>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class EquipMaterialBackpack;

class EquipMaterialLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // The candidates are positions in the player's equipment list, each with whether it is already chosen.
    static EquipMaterialLayer* create(uint32_t equId, const std::map<uint32_t, bool>& candidates) {
        return stage::create<EquipMaterialLayer>(equId, candidates);
    }

    using RZDrawLayer::init;
    bool init(uint32_t equId, const std::map<uint32_t, bool>& candidates);
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void showCandidates(const std::map<uint32_t, bool>& candidates);

    uint32_t m_equId = 0;
    EquipMaterialBackpack* m_backpack = nullptr;
};
