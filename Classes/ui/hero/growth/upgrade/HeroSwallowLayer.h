// The screen on which the player picks the heroes that an upgrade swallows. It passes its list's choice on to the
// growth screen and closes.
#pragma once

#include <vector>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroSwallowBackpack;

class HeroSwallowLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    // The hero being upgraded, then the materials chosen so far.
    static HeroSwallowLayer* create(const std::vector<uint32_t>& ids) {
        return stage::initialized(new HeroSwallowLayer(ids));
    }
    explicit HeroSwallowLayer(std::vector<uint32_t> ids) : m_heroIds(std::move(ids)) {}

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void showList(const std::vector<uint32_t>& ids, bool keepPlace);
    void close(uint32_t formType, const void* data);

    std::vector<uint32_t> m_heroIds;
    HeroSwallowBackpack* m_backpack = nullptr;
};
