#include "ui/common/list/TickRow.h"

#include "ui/common/list/ListParts.h"

using namespace stage;

kit::TickRow kit::makeTickRow(const std::string& normal, const std::string& pressed, int place, bool ticked,
                              std::function<void(bool ticked)> onChange) {
    ListRow* row = ListRow::create(normal, pressed, place, {});
    Widget* body = row->getBody();
    CheckBox* box = addTickBox(body, ticked, Place::share(1, 0.5).moved(-30, 0), std::move(onChange));
    box->setPositionX(box->getPositionX() - box->getContentSize().width);
    body->onTap([box] { box->toggle(); });
    return {row, body, box};
}
