// The message box: a text over a row of buttons, covering the screen. A press closes it and then answers, in the game
// scene with the form (kFormMsgBoxAnswer, 0, Answer, message id, data), in the login scene to the LoginControl.
// A box made by an asker keeps it, so that it can be asked again from a state that has changed under it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/scene/RZDrawLayer.h"

class MsgNotify : public RZDrawLayer {
public:
    enum MsgType : uint32_t {
        kOk = 1,
        kCancel = 2,
        kOkCancel = 3,
        kHeroBagFull = 4,  // refine, swallow, sell, expand
        kItemBagFull = 5,  // sell, expand
        kOptionalUpdate = 6,
        kForcedUpdate = 7,
    };

    enum Answer : uint32_t {
        kAnswerOk = 2,
        kAnswerCancel = 3,
        kAnswerRefine = 4,
        kAnswerSwallow = 5,
        kAnswerSell = 6,
        kAnswerExpand = 7,
    };

    // What a box says, and what its answer carries.
    struct Question {
        MsgType type;
        std::string text;
        uint32_t msgId = 0;
        const void* data = nullptr;
    };
    // Makes a box's question from the player's state as it is; nothing once there is nothing to ask.
    using Asker = std::function<std::optional<Question>()>;

    static MsgNotify* create(MsgType type, const std::string& text, uint32_t id = 0, const void* data = nullptr);
    // Null when the asker has nothing to ask.
    static MsgNotify* create(Asker asker);

    bool init() override;
    // The message id that its answer carries.
    uint32_t getId() const { return m_id; }
    // What its answer carries beside the id, such as the screen that asked.
    const void* getData() const { return m_data; }
    // Asks its asker again and says the new question where the box stands. False once there is nothing to ask, and
    // closing it is the caller's part. A box made with a text keeps it.
    bool askAgain();

private:
    MsgNotify(MsgType type, std::string text, uint32_t id, const void* data);

    void addBox();
    void buttonTouchEvent(int tag);
    void answerGame(Answer answer);
    void answerLogin(bool accepted);

    MsgType m_msgType;
    std::string m_text;
    uint32_t m_id;
    const void* m_data;
    Asker m_asker;
};
