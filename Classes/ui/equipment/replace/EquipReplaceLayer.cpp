#include "ui/equipment/replace/EquipReplaceLayer.h"

#include <utility>

#include "config/equip/EquRes.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/item/Hero.h"
#include "ui/common/Resync.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/replace/EquipReplaceBackpack.h"

using namespace shortcuts;

bool EquipReplaceLayer::init(uint32_t heroId, const std::vector<uint32_t>& candidates) {
    if (!RZDrawLayer::init()) return false;
    m_heroId = heroId;
    if (const EquRes* fitting = candidates.empty() ? nullptr : equip::lookUpPiece(candidates.front()).res) {
        m_slot = fitting->getType();
    }
    equip::addTitleBar(getContentNode(), "UIEquipRes/zhenrongjiemian_xuanzegenghuanzhuangbei.png",
                       backButtonTouchEvent);
    m_list = kit::add(getContentNode(), EquipReplaceBackpack::create(candidates), {0, 135, stage::kAnchorBottomLeft});
    setTag(kTagEquipReplace);
    return m_list != nullptr;
}

void EquipReplaceLayer::closeWith(uint32_t formType, uint32_t equId) {
    game().closeSubScreen();
    game().updateForForm(kTagEquipReplace, 0, formType, equId);
}

void EquipReplaceLayer::backButtonTouchEvent() {
    closeWith(kFormClosed, 0);
}

int EquipReplaceLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    // A row's popup leads to the forge, which may have raised or consumed listed pieces.
    if (tag == kTagEquipSwitch && type == kFormClosed) m_list->refresh();
    if (tag != kTagEquipReplaceBackpack || type != kFormResult) return 0;
    if (value != 0) {
        m_chosenEquId = value;
        game().equUpdate(m_heroId, value);
    }
    return 1;
}

// A piece put on whose answer was lost is worn in the fetched state, and the chooser goes as the answer would have
// closed it. Otherwise it lists what fits the slot now, pieces gained meanwhile included.
void EquipReplaceLayer::showResynced(const ResyncNotice& notice) {
    const Hero* hero = player().ownsHero(m_heroId) ? game().getHero(m_heroId) : nullptr;
    if (!hero) return closeWith(kFormClosed, 0);
    // The piece that its own request put in the slot: it sends the hero, then each slot's piece.
    const SentRequest* sent = notice.findSent(this, kCmdEquUpdata);
    const uint32_t chosen = sent ? sent->number(1 + static_cast<size_t>(m_slot)) : 0;
    if (chosen != 0 && hero->getEquId(m_slot) == chosen) return closeWith(kFormResult, chosen);
    std::vector<uint32_t> candidates = equip::findWearable(*hero, m_slot);
    std::erase(candidates, hero->getEquId(m_slot));
    m_list->showFetched(std::move(candidates));
}

int EquipReplaceLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        showResynced(kit::getResyncNotice(data));
        return 0;
    }
    if (code != kCmdEquUpdata) return 0;
    if (result == 0) closeWith(kFormResult, m_chosenEquId);
    return 1;
}
