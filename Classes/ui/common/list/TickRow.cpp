/*
 * Joins a button row and a tick box so that both lead to one toggle, and keeps a set of ids in
 * step with such boxes.
 */
#include "ui/common/list/TickRow.h"

#include "ui/common/list/ListParts.h"

using namespace stage;

kit::TickRow kit::makeTickRow(const std::string& normal, const std::string& pressed, int place, bool ticked,
                              std::function<void(bool ticked)> onChange, const std::optional<Place>& boxPlace) {
    // Made without a tap handler, because the box it has to toggle does not exist yet. The box is
    // a child of the body, which carries the handler.
    ListRow* row = ListRow::create(normal, pressed, place, {});
    Widget* body = row->getBody();
    CheckBox* box = boxPlace ? addTickBox(body, ticked, *boxPlace, std::move(onChange))
                             : addRowTickBox(body, ticked, std::move(onChange));
    body->onTap([box] { box->toggle(); });
    return {row, body, box};
}

void kit::setTicked(std::set<uint32_t>& ticked, uint32_t id, bool isTicked) {
    if (isTicked) {
        ticked.insert(id);
    } else {
        ticked.erase(id);
    }
}
