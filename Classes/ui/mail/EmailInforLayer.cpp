/*
 * Shows one system mail in a frame and lets the player close it, delete it or claim what is
 * attached. init finds the record and addLetterFrame builds the view from it, from the heading
 * down. The buttons send requests, and the answers return through updateNotify, which closes the
 * layer or greys the claim button. After a resync the view is built again from the fetched record.
 * Codes and form messages that the layer does not handle itself go to m_bags.
 */
#include "ui/mail/EmailInforLayer.h"

#include "config/ResPool.h"
#include "config/drop/AttachmentRes.h"
#include "config/drop/ConsumeRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "model/mail/SystemMailManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/Resync.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/layout/Strips.h"
#include "ui/mail/MailParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kFrameSlices = 6;

GameControl& game() {
    return *GameControl::getControl();
}

// The bag in which a drop takes a place, if any.
std::optional<BagFlow::Bag> bagFor(uint32_t dropId) {
    const DropItem item = game().getDropItem(dropId);
    // An empty drop fills no place, so no bag has to have room for it.
    if (item.getContentSum() == 0) return std::nullopt;
    switch (ResPool::getResIdCfgPool()->getResType(dropId)) {
        case kResDropHero: return BagFlow::kHeroBag;
        case kResDropEqu: return BagFlow::kItemBag;
        case kResDropConsume: {
            // What is no consumable is a gift bag or a present.
            const ConsumeRes* consumable = ResPool::getConsumeResPool()->getRes(item.getContentResId());
            // A consumable that is no pack takes no place in either bag.
            return !consumable || consumable->getIsPack() ? std::optional(BagFlow::kItemBag) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace

bool EmailInforLayer::init(uint32_t mailId) {
    m_mail = SystemMailManage::getManage()->getMailById(mailId);
    // An unknown id makes init fail before anything is drawn.
    if (!m_mail || !RZDrawLayer::init()) return false;
    addLetterFrame();
    return true;
}

void EmailInforLayer::addLetterFrame() {
    // Added before the frame, so that the letter and its buttons lie above it.
    kit::addTouchBlocker(getContentNode());
    Node* frame =
        kit::addStrips(getContentNode(), "UIEmail/youjiantanchuang", kFrameSlices, {kit::kDesignCenter, kAnchorMiddle});
    // addLetter returns the height at which the attachment starts, so it has to run first.
    addAttachment(frame, addLetter(frame));
    addButtons(frame);
    // Uses m_attachment and m_receiveButton, so it must follow both add calls.
    if (!m_mail->hasUnclaimedAttachment()) showAttachmentGone();
}

// The list fetched again holds new records. A letter it no longer lists closes by itself, over a mail screen that reads
// the list again, with the bag boxes of its claim, which only it answers; a box that a reply opened before the fetch
// stays.
void EmailInforLayer::showRefreshedMail() {
    SystemMail* fetched = SystemMailManage::getManage()->getMailById(m_mail->getMailIld());
    if (!fetched) m_bags.closeBoxes();
    if (kit::closeIfGone(this, fetched)) return;
    m_mail = fetched;
    // The old attachment group and claim button go too; addLetterFrame sets both pointers again.
    getContentNode()->removeAllChildren();
    addLetterFrame();
}

float EmailInforLayer::addLetter(Node* frame) {
    const Size size = frame->getContentSize();
    mail::addOutlinedLabel(frame, "邮件", 30, 3, {size.width / 2, size.height - 62});

    const std::pair<std::string, std::string> rows[] = {
        {"UIEmail/fajianren.png", mail::kSystemSender},
        {"UIEmail/youjianbiaoti.png", m_mail->getTitle()},
        {"UIEmail/fasongshijian.png", m_mail->getServerRecTime()},
    };
    // Each row moves top down by its own height and a gap of 5: with a frame 700 high and bars of
    // 40, the rows start at 610, 565 and 520, and the text box hangs at 465.
    float top = size.height - 90;
    for (const auto& [caption, text] : rows) {
        Node* bar = kit::addPicture(frame, "UIEmail/tianxielan.png", {size.width / 2, top, kAnchorMiddleTop});
        kit::addPicture(bar, caption, Place::inside(kAnchorMiddleLeft).moved(50, 0));
        kit::addLabel(bar, text, 18, Place::inside(kAnchorMiddleLeft).moved(170, -2));
        top -= bar->getContentSize().height + 5;
    }

    Node* box = kit::addPicture(frame, "UIEmail/wenzibufen.png", {size.width / 2 + 3, top - 10, kAnchorMiddleTop});
    kit::addParagraph(box, m_mail->getContent(), 24, 500, Place::inside(kAnchorTopLeft).moved(20, -20));
    return box->getBoundingBox().getMinY() - 25;
}

void EmailInforLayer::addAttachment(Node* frame, float top) {
    m_attachment = kit::addGroup(frame, {frame->getContentSize().width / 2, top});
    // Icons run from the left, 100 apart: three sit at -200, -100 and 0 from the middle, and a
    // fifth would sit at 200.
    float x = -200;
    for (const uint32_t dropId : getAttachedDrops()) {
        kit::addDropIcon(m_attachment, game().getDropItem(dropId).getContentResId(), {x, 0, kAnchorMiddleTop})
            ->setScale(0.75f);
        x += 100;
    }
}

void EmailInforLayer::addButtons(Node* frame) {
    const float middle = frame->getContentSize().width / 2;
    kit::addGeneralButton(frame, 1, "UIButtonLabel/anniuwenzi_shanchu.png", {middle - 160, 100},
                          [this] { deleteTouchEvent(); });
    kit::addGeneralButton(frame, 1, "UIButtonLabel/anniuwenzi_guanbi.png", {middle, 100}, closeTouchEvent);
    m_receiveButton = kit::addGeneralButton(frame, 1, "UIButtonLabel/anniuwenzi_shouqu.png", {middle + 160, 100},
                                            [this] { receiveTouchEvent(); });
}

void EmailInforLayer::showAttachmentGone() {
    m_attachment->setVisible(false);
    m_receiveButton->setEnabled(false);
    m_receiveButton->setColor(color::kGray);
}

std::vector<uint32_t> EmailInforLayer::getAttachedDrops() const {
    // The list is empty when the mail has no attachment resource or its attachment is claimed;
    // checkBagRoom then needs no bag and returns true.
    const AttachmentRes* attachment = ResPool::getAttachmentResPool()->getRes(m_mail->getDropId());
    return attachment && m_mail->hasUnclaimedAttachment() ? attachment->getDropItemIds() : std::vector<uint32_t>();
}

bool EmailInforLayer::checkBagRoom() const {
    const auto drops = getAttachedDrops();
    return std::ranges::all_of(std::array{BagFlow::kHeroBag, BagFlow::kItemBag}, [&](BagFlow::Bag bag) {
        // A bag is checked if at least one drop goes into it. A hero and a plain consumable ask
        // for the hero bag alone, as the consumable's nullopt equals neither bag.
        const bool needed = std::ranges::any_of(drops, [bag](uint32_t dropId) { return bagFor(dropId) == bag; });
        return !needed || BagFlow::checkRoom(bag);
    });
}

// Each button first lets the silent request that marks the mail as read finish.
void EmailInforLayer::closeTouchEvent() {
    if (game().flushWaitEvent()) game().switchToEmailLayer();
}

void EmailInforLayer::deleteTouchEvent() {
    // An unclaimed attachment stops the deletion here, before the delete request is sent.
    if (m_mail->hasUnclaimedAttachment()) {
        game().loadMsgNotify(MsgNotify::kOk, "有附件尚未领取，请领取后再删除邮件");
    } else if (game().flushWaitEvent()) {
        game().deleteSystemMail(m_mail->getMailIld());
    }
}

void EmailInforLayer::receiveTouchEvent() {
    // Nothing is greyed yet: that waits for the server's answer in updateNotify, so a failed claim
    // can be tried again.
    if (game().flushWaitEvent() && checkBagRoom()) game().usedSystemMail(m_mail->getMailIld());
}

int EmailInforLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        showRefreshedMail();
        return 0;
    }
    if (code == kCmdDeleteSystemMail) {
        // A failed deletion leaves the letter open; the code counts as handled either way.
        if (result == 0) game().switchToEmailLayer();
        return 1;
    }
    if (code == kCmdUsedSystemMail) {
        if (result != 0) return 1;
        showAttachmentGone();
        game().loadMsgNotify(MsgNotify::kOk, "领取成功");
        return 1;
    }
    return m_bags.handleNotify(code, result, data);
}

int EmailInforLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    return m_bags.handleForm(tag, type, value);
}
