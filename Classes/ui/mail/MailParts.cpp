/*
 * Builds the pieces that both mail lists put together and words the time that a mail has left.
 */
#include "ui/mail/MailParts.h"

#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"

using namespace stage;
using kit::Place;

namespace mail {

// The division drops what is left over: 59 gives 59分钟, 60 gives 1小时, 1439 gives 23小时 and 1440
// gives 1天.
std::string describeDuration(uint32_t minutes) {
    if (minutes < kMinutesPerHour) return format("%u分钟", minutes);
    if (minutes < kMinutesPerDay) return format("%u小时", minutes / kMinutesPerHour);
    return format("%u天", minutes / kMinutesPerDay);
}

ListView* addList(Node* pane, const char* boxName, int count, int capacity, const std::string& emptyHint) {
    ListView* list = kit::addList(pane, {0, 0, kit::kDesignWidth, 805});
    if (count == 0) kit::addLabel(pane, emptyHint, 24, {kit::kDesignWidth / 2, 405}, color::kYellow);
    kit::addCountPlate(pane, format("%s：%d/%d", boxName, count, capacity), -2);
    return list;
}

Label* addOutlinedLabel(Node* parent, const std::string& text, float fontSize, float outline, const Place& place) {
    Label* label = kit::addLabel(parent, text, fontSize, place);
    label->enableOutline({0, 0, 0, 180}, outline);
    return label;
}

void addNote(Node* row, const std::string& text, float frameWidth, float y) {
    // The box starts 40 inside the picture at the row's left, and the text is indented by 50, so
    // the words begin 10 past that picture's edge.
    Node* box =
        kit::addPicture(row, "UIEmail/chaxunyaoqingwodehaoyou_kuang2.png", {frameWidth - 40, y, kAnchorMiddleLeft});
    addOutlinedLabel(box, text, 20, 1, Place::inside(kAnchorMiddleLeft).moved(50, 0));
}

}  // namespace mail
