#pragma once

#include <string>

#include "ui/story/formation/FormatCarNode.h"

// One slot of the lineup confirmation, among the fighters or on the bench. It is placed by its centre.
class FormatCarBG : public stage::Node {
public:
    static FormatCarBG* create(const std::string& background, bool isCarBG, const std::string& lockPicture = {}) {
        return stage::create<FormatCarBG>(background, isCarBG, lockPicture);
    }

    using Node::init;
    bool init(const std::string& background, bool isCarBG, const std::string& lockPicture);

    // Whether it is a fighter's slot.
    bool getIsCarBG() const { return m_isCarBG; }
    void setLockSPR();
    bool getIsLock() const { return m_isLock; }
    // The card that belongs here, or null.
    void setContain(FormatCarNode* card) { m_contain = card; }
    FormatCarNode* getContain() const { return m_contain; }

private:
    bool m_isCarBG = false;
    bool m_isLock = false;
    std::string m_lockPicture;
    stage::RefPtr<FormatCarNode> m_contain;
};
