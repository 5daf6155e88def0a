/*
 * Keeps the strength and system mailboxes and the notices in step with the server. A list reply
 * empties its box and fills it again, while a notification delivers what it carries and then
 * announces itself. A command on a single mail parks the mail id in NetDataPool through
 * sendForMail, and its handler pops the id under the same code to find the mail again.
 */
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "io/RZUtil.h"
#include "model/Model.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/notice/NoticeManage.h"
#include "model/pool/PropsPool.h"

using namespace reply;

namespace {

constexpr long kSecondsPerMinute = 60;

// Two times come from the server and the third from the device's clock, cut to whole minutes: 125
// seconds give 2.
void readTimes(Reader* reader, Mail& mail) {
    mail.setServerRecMinute(readU32(reader));
    mail.setRemainMinute(readU32(reader));
    mail.setClientRecMinute(RZUtil::getTimevalS() / kSecondsPerMinute);
}

// A mail that is sent again replaces the one held.
template <typename Box, typename Kind>
void deliver(Box* box, Kind* mail) {
    // The old mail goes first: both carry the same id, so deleting after adding could take out the
    // new one.
    box->deleteMail(mail->getMailIld());
    box->addMail(mail);
}

int sendForMail(CommandCode code, uint32_t mailId) {
    NetDataPool::pushUInt(code, mailId);
    return Request(code).u32(mailId).send();
}

}  // namespace

StrengthMail* MainControl::processStrengthMailInfo(Reader* reader) {
    StrengthMail* mail = stage::autoreleased(new StrengthMail);
    mail->setMailId(readU32(reader));
    mail->setUserId(readU32(reader));
    mail->setUserName(readText(reader));
    mail->setPlayerLv(readU32(reader));
    mail->setStrength(readU32(reader));
    readTimes(reader, *mail);
    return mail;
}

SystemMail* MainControl::processSystemMailInfo(Reader* reader) {
    SystemMail* mail = stage::autoreleased(new SystemMail);
    mail->setMailId(readU32(reader));
    mail->setTitle(readText(reader));
    mail->setContent(readText(reader));
    mail->setServerRecTime(readText(reader));
    readTimes(reader, *mail);
    // The drop id and the status follow the times on the wire, so they cannot be read together
    // with the texts above.
    mail->setDropId(readU32(reader));
    mail->setStatus(readU32(reader));
    return mail;
}

NoticeInfo* MainControl::processNoticeInfo(Reader* reader) {
    NoticeInfo* notice = stage::autoreleased(new NoticeInfo);
    notice->setNoticeId(readU32(reader));
    notice->setContent(readText(reader));
    // Stamped with the client's run tick, as the record holds no time of its own.
    notice->setRecTick(static_cast<uint32_t>(Model::getModel()->getRunTick()));
    return notice;
}

int MainControl::getStrengthMail() {
    return Request(kCmdGetStrengthMail).send();
}

int MainControl::handleGetStrengthMail(Reader* reader) {
    return handle(kCmdGetStrengthMail, reader, [&] {
        // Cleared inside the callback, so the old mails stay until there is a reply to apply.
        StrengthMailManage::getManage()->clear();
        forEach(reader, [&] { deliver(StrengthMailManage::getManage(), processStrengthMailInfo(reader)); });
    });
}

int MainControl::getSystemMail() {
    return Request(kCmdGetSystemMail).send();
}

int MainControl::handleGetSystemMail(Reader* reader) {
    return handle(kCmdGetSystemMail, reader, [&] {
        SystemMailManage::getManage()->clear();
        forEach(reader, [&] { deliver(SystemMailManage::getManage(), processSystemMailInfo(reader)); });
    });
}

int MainControl::usedStrengthMail(uint32_t mailId) {
    return sendForMail(kCmdUsedStrengthMail, mailId);
}

int MainControl::handleUsedStrengthMail(Reader* reader) {
    const uint32_t mailId = NetDataPool::popUInt(kCmdUsedStrengthMail);
    return handle(kCmdUsedStrengthMail, reader, [&] {
        StrengthMailManage* box = StrengthMailManage::getManage();
        PropsPool* props = PropsPool::getPropsPool();
        // The strength is read before the mail is deleted, and is added to what the player has. A
        // mail no longer in the box gives none, but the mail counter below goes down by one in
        // either case.
        if (const StrengthMail* mail = box->getMailById(mailId)) {
            props->addPlayerProperty(kPropsStrength, mail->getStrength());
            box->deleteMail(mailId);
        }
        props->subPlayerProperty(kPropsStrengthMail, 1);
    });
}

int MainControl::usedSystemMail(uint32_t mailId) {
    return sendForMail(kCmdUsedSystemMail, mailId);
}

int MainControl::handleUsedSystemMail(Reader* reader) {
    SystemMail* mail = SystemMailManage::getManage()->getMailById(NetDataPool::popUInt(kCmdUsedSystemMail));
    return handle(kCmdUsedSystemMail, reader, [&] {
        // The mail may have left the box since the request. The drop is processed regardless, as
        // it comes from the reply and not from the mail.
        if (mail) mail->setStatus(SystemMail::kMailDone);
        processDropInfo(reader);
    });
}

int MainControl::readSystemMail(uint32_t mailId) {
    return sendForMail(kCmdReadSystemMail, mailId);
}

int MainControl::handleReadSystemMail(Reader* reader) {
    SystemMail* mail = SystemMailManage::getManage()->getMailById(NetDataPool::popUInt(kCmdReadSystemMail));
    return handle(kCmdReadSystemMail, reader, [&] {
        // Drop id 0 means nothing is attached, so reading finishes the mail. With any other id it
        // waits until handleUsedSystemMail marks it done.
        if (mail) mail->setStatus(mail->getDropId() == 0 ? SystemMail::kMailDone : SystemMail::kMailAttachmentWaiting);
    });
}

int MainControl::deleteSystemMail(uint32_t mailId) {
    return sendForMail(kCmdDeleteSystemMail, mailId);
}

int MainControl::handleDeleteSystemMail(Reader* reader) {
    const uint32_t mailId = NetDataPool::popUInt(kCmdDeleteSystemMail);
    return handle(kCmdDeleteSystemMail, reader, [&] { SystemMailManage::getManage()->deleteMail(mailId); });
}

int MainControl::handleNotifySystemMail(Reader* reader) {
    // Delivered before the announcement, so whoever reacts to it finds the mail in the box.
    deliver(SystemMailManage::getManage(), processSystemMailInfo(reader));
    return announce(kCmdNotifySystemMail, 0);
}

int MainControl::handleNotifyStrengthMail(Reader* reader) {
    deliver(StrengthMailManage::getManage(), processStrengthMailInfo(reader));
    return announce(kCmdNotifyStrengthMail, 0);
}

int MainControl::handleNotifyPlayerNotice(Reader* reader) {
    // Notices come as a list, whereas a mail notification carries a single mail.
    forEach(reader,
            [&] { NoticeManage::getManage()->insertNotice(NoticeManage::kNoticeAction, processNoticeInfo(reader)); });
    return announce(kCmdNotifyPlayerNotice, 0);
}
