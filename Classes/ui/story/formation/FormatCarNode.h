#pragma once

#include "stage/scene/Node.h"

// A hero on the lineup confirmation, who looks like a card among the fighters and like an icon on the bench. The
// node's tag is his id, and it is placed by its centre.
class FormatCarNode : public stage::Node {
public:
    // Null for an id that names no hero.
    static FormatCarNode* create(uint32_t heroId) { return stage::create<FormatCarNode>(heroId); }

    using Node::init;
    bool init(uint32_t heroId);

    void setIsCar(bool isCar);
    bool getIsCar() const { return m_card->isVisible(); }

private:
    stage::Node* m_card = nullptr;
    stage::Node* m_icon = nullptr;
};
