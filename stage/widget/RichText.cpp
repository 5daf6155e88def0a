/*
 * Builds a line by placing labels end to end: each new run starts at the current content width,
 * which then grows by the run's own width.
 */
#include "stage/widget/RichText.h"

#include <algorithm>

#include "stage/text/Label.h"

namespace stage {

RichText* RichText::create(std::initializer_list<RichElement> elements) {
    RichText* richText = stage::create<RichText>();
    for (const RichElement& element : elements) richText->pushBackElement(element);
    return richText;
}

void RichText::pushBackElement(const RichElement& element) {
    const Size line = getContentSize();
    Label* label = Label::createWithTTF(element.text, element.fontFile, element.fontSize);
    label->setTextColor(element.color);
    label->setTag(element.tag);
    label->setAnchorPoint(kAnchorBottomLeft);
    label->setPosition(line.width, 0);
    addPart(label);

    const Size run = label->getContentSize();
    // Runs of 40x24 and 30x36 make 70x36, with the second one at x = 40.
    setContentSize({line.width + run.width, std::max(line.height, run.height)});
    m_text += element.text;
}

}  // namespace stage
