// One line made of runs of text, each in its own size and colour. It is anchored at its centre, and its size is
// current after every change.
#pragma once

#include <initializer_list>
#include <string>

#include "stage/widget/Widget.h"

namespace stage {

struct RichElement {
    std::string text;
    std::string fontFile;
    float fontSize = 0;
    Color3 color = color::kWhite;
    int tag = Node::kNoTag;
};

class RichText : public Widget {
public:
    // `RichText::create({{"Day ", font, 24}, {number, font, 24, color::kGreen}})`
    static RichText* create(std::initializer_list<RichElement> elements = {});

    void pushBackElement(const RichElement& element);
    // All runs, joined.
    const std::string& getString() const { return m_text; }
    std::string getShownText() const override { return m_text; }

private:
    std::string m_text;
};

}  // namespace stage
