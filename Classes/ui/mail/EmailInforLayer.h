#pragma once

#include <vector>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/mail/SystemMail.h"
#include "ui/common/item/BagFlow.h"

namespace stage {
class Button;
}

// One system mail in full, with its attachment. Leaving it builds the mail screen anew.
class EmailInforLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // Null when there is no such mail.
    static EmailInforLayer* create(uint32_t mailId) { return stage::create<EmailInforLayer>(mailId); }

    using RZDrawLayer::init;
    bool init(uint32_t mailId);
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    void addLetterFrame();
    void showRefreshedMail();
    // Returns the height at which the attachment goes.
    float addLetter(stage::Node* frame);
    void addAttachment(stage::Node* frame, float top);
    void addButtons(stage::Node* frame);
    void showAttachmentGone();
    // Empty once it has been taken.
    std::vector<uint32_t> getAttachedDrops() const;
    bool checkBagRoom() const;

    static void closeTouchEvent();
    void deleteTouchEvent();
    void receiveTouchEvent();

    stage::RefPtr<SystemMail> m_mail;
    stage::Node* m_attachment = nullptr;
    stage::Button* m_receiveButton = nullptr;
    BagFlow m_bags{this, kTagNone, BagFlow::kUnannounced};
};
