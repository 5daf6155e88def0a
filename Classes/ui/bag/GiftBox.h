// The box that shows what a gift holds or held: a title, a yellow heading and items in two rows of three.
#pragma once

#include <string>

#include "ui/common/layout/Builders.h"

class GiftBox {
public:
    // Puts the box, with its close cross, in the middle of a popup and blocks the touches around it.
    GiftBox(stage::Node* content, const std::string& heading, kit::TapHandler onClose);

    stage::Node* getNode() const { return m_box; }
    kit::Place getTitlePlace() const;
    kit::Place getButtonPlace() const;
    // Returns the item's frame. From the seventh on they continue the second row.
    stage::Node* addItem(const std::string& image, const std::string& caption, bool fragment);

private:
    stage::Node* m_box = nullptr;
    float m_titleY = 0;
    int m_itemCount = 0;
};
