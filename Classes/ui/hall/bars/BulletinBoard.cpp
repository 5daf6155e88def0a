#include "ui/hall/bars/BulletinBoard.h"

#include "config/ResPool.h"
#include "config/player/NoticeResCfg.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kRestSeconds = 1;
constexpr auto kAction = NoticeManage::kNoticeAction;
constexpr auto kSystem = NoticeManage::kNoticeSystem;

}  // namespace

bool BulletinBoard::init() {
    Node* board = kit::addPicture(this, "UIHallRes/zhujiemian_gonggaolan.png", {0, 0, kAnchorBottomLeft});
    setContentSize(board->getContentSize());
    // The board spans the design width; a notice that slides past its ends would show in a letterbox strip.
    setClippingEnabled(true);
    m_text = kit::addLabel(this, "", 24, kit::Place::share(0.5, 0.5, Vec2(0.5f, 0.6f)));
    if (!showCurrent(kAction)) showCurrent(kSystem);
    return true;
}

void BulletinBoard::advance(float dt) {
    m_shownFor += dt;
    if (m_shownFor <= kRestSeconds) return;
    if (!m_list) return resetBulletin();
    m_text->setPositionX(m_text->getPositionX() - static_cast<float>(ResPool::getNoticeResCfg()->getSpeed()) * dt);
    if (m_text->getPositionX() >= -kit::kDesignWidth / 2) return;
    m_shownFor = 0;
    resetBulletin();
}

// Action notices go first. The system's own move on in their rotation even when one of those takes their turn.
void BulletinBoard::resetBulletin() {
    const bool wasSystem = m_list == kSystem;
    m_list.reset();
    m_text->setString("");
    m_text->setPosition(getContentSize().center());
    if (wasSystem) {
        const bool hasNext = NoticeManage::getManage()->nextPlayNotice(kSystem);
        if (!showCurrent(kAction) && !showNext(kAction) && hasNext) showCurrent(kSystem);
    } else if (!showNext(kAction)) {
        showCurrent(kSystem);
    }
}

bool BulletinBoard::showCurrent(NoticeManage::NoticeType list) {
    const NoticeInfo* notice = NoticeManage::getManage()->getPlayNotice(list);
    if (!notice) return false;
    m_list = list;
    m_text->setString(notice->getContent());
    return true;
}

bool BulletinBoard::showNext(NoticeManage::NoticeType list) {
    return NoticeManage::getManage()->nextPlayNotice(list) && showCurrent(list);
}
