/*
 * Refreshes the system mailbox and builds a row for each mail, with its attachment icon, title,
 * sender, read mark and time left. A row keeps just the mail's id for its tap, which looks the
 * mail up again and does nothing if it is gone. Opening a mail loads its detail layer and, if it
 * was unread, also reports it as read.
 */
#include "ui/mail/SystemEmailList.h"

#include "control/GameControl.h"
#include "model/mail/SystemMailManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/ListView.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListRow.h"
#include "ui/mail/MailParts.h"

using namespace stage;
using kit::Place;

bool SystemEmailList::init() {
    if (!Node::init()) return false;
    SystemMailManage* box = SystemMailManage::getManage();
    // Goes before the count and the rows, since both are read from the box by index and must
    // agree.
    box->freshMail();
    ListView* list = mail::addList(this, "系统邮件", box->getMailCount(), SystemMailManage::getMaxSystemCount(),
                                   "现在还没有系统邮件可以收取哦");
    for (int i = 0; i < box->getMailCount(); ++i) list->pushBackCustomItem(makeRow(*box->getMail(i), i));
    return true;
}

std::string SystemEmailList::getTimeString(uint32_t minutes) {
    // 1500 minutes leave a rest of 60 and read 1天1小时. Up to and including one full day the rest is
    // 0, so 90 minutes read 1小时 without a second hour part.
    const uint32_t rest = minutes > mail::kMinutesPerDay ? minutes % mail::kMinutesPerDay : 0;
    return mail::describeDuration(minutes) + (rest == 0 ? "" : format("%u小时", rest / mail::kMinutesPerHour));
}

Widget* SystemEmailList::makeRow(const SystemMail& message, int place) {
    ListRow* row = ListRow::create(mail::kRowPicture, mail::kRowPicture, place,
                                   [mailId = message.getMailIld()] { emailTouchEvent(mailId); });
    Node* body = row->getBody();
    const float middle = body->getContentSize().height / 2;

    Node* frame = kit::addPicture(body, "UIEquipRes/tongyongkuang1.png", Place::inside(kAnchorMiddleLeft).z(2));
    const float frameWidth = frame->getContentSize().width;
    // A mail with no attachment and one whose attachment was claimed get the same picture.
    kit::addPicture(frame,
                    message.hasUnclaimedAttachment() ? "UIEmail/youjianfujian_N.png" : "UIEmail/youjianfujian_D.png");
    kit::addLabel(body, message.getTitle(), 30, {frameWidth + 10, middle, kAnchorBottomLeft}, color::kYellow);
    mail::addNote(body, stage::format("发件人: %s", mail::kSystemSender), frameWidth, middle - 30);

    const bool unread = message.getStatus() == SystemMail::kMailUnread;
    // The mark stands on the middle line, and the time below it ends at the mark's right edge, so
    // longer texts grow to the left.
    const Node* mark = kit::addPicture(body, unread ? "UIEmail/weidu.png" : "UIEmail/yidu.png",
                                       Place::share(1, 0.5, kAnchorMiddleBottom).moved(-70, 0));
    mail::addOutlinedLabel(body, "剩余" + getTimeString(message.getRemainMinute()), 20, 1,
                           {mark->getBoundingBox().getMaxX(), middle - 30, kAnchorMiddleRight});
    return row;
}

void SystemEmailList::emailTouchEvent(uint32_t mailId) {
    const SystemMail* message = SystemMailManage::getManage()->getMailById(mailId);
    if (!message) return;
    GameControl::getControl()->loadEmailInforLayer(mailId);
    // A mail already marked read is opened without another call to readSystemMail.
    if (message->getStatus() == SystemMail::kMailUnread) GameControl::getControl()->readSystemMail(mailId);
}
