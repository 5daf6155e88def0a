/*
 * Builds the lists, lower-edge plates and tick boxes that screens put together, and converts
 * between a list's container position and its distance from the top. A list made here is an
 * `EndRoomList`, and the plates are marked through that same class, which is how a list learns
 * what to keep its last row clear of. `getScrolled` and `scrollTo` are inverses, so a value read
 * from one list can be given to another.
 */
#include "ui/common/list/ListParts.h"

#include "ui/common/layout/Builders.h"
#include "ui/common/list/EndRoomList.h"
#include "ui/common/list/ScrollThumb.h"

using namespace stage;

namespace kit {
namespace {

// Over a list at order 0 and over its thumb, which `ScrollThumb::addBeside` puts one above the
// list.
constexpr int kPlateZOrder = 2;

Label* addPlate(Node* parent, const std::string& picture, const Place& place, const std::string& text, float fontSize) {
    Node* plate = addPicture(parent, picture, place.z(kPlateZOrder));
    EndRoomList::markPlate(plate);
    return addLabel(plate, text, fontSize, Place::share(0.5, 0.5, Vec2(0.5, 0.6)));
}

}  // namespace

ListView* addList(Node* parent, const Rect& area, float margin) {
    ListView* list = add(parent, stage::create<EndRoomList>(), area.origin);
    list->setContentSize(area.size);
    list->setItemsMargin(margin);
    list->setGravity(ListView::Gravity::CenterHorizontal);
    // The thumb sets itself for a list reaching the design width, so it is shifted by what this
    // area falls short of that. With an area ending at x = 600 and a thumb 10 wide, its x becomes
    // 590.
    ScrollThumb* thumb = ScrollThumb::addBeside(list);
    thumb->setPositionX(thumb->getPositionX() - kDesignWidth + area.getMaxX());
    return list;
}

// The container's y is negative at the top of a long list and rises as it scrolls. With a view of
// 400 and contents of 1000, y = -600 gives 0 and y = -450 gives 150.
float getScrolled(const ListView* list) {
    return list->getInnerContainerPosition().y + list->getInnerContainerSize().height - list->getContentSize().height;
}

// Undoes `getScrolled`: with the same 400 and 1000, 150 gives y = -600 + 150 = -450. The value is
// not clamped here, so one kept from a longer list can exceed this list's range.
void scrollTo(ListView* list, float scrolled) {
    const float top = list->getContentSize().height - list->getInnerContainerSize().height;
    list->setInnerContainerPosition({list->getInnerContainerPosition().x, top + scrolled});
}

Label* addPagePlate(Node* parent, const std::string& text, float bottom, float fontSize) {
    return addPlate(parent, "UIHeroRes/yingxiongjiemian_yeshu.png", {0, bottom, kAnchorBottomLeft}, text, fontSize);
}

Label* addCountPlate(Node* parent, const std::string& text, float bottom, float fontSize) {
    return addPlate(parent, "UIHeroRes/yingxiongjiemian_xiedaishu.png", {kDesignWidth, bottom, kAnchorBottomRight},
                    text, fontSize);
}

CheckBox* addTickBox(Node* parent, bool ticked, const Place& place, std::function<void(bool ticked)> onChange) {
    CheckBox* box = CheckBox::create("UICommonFile/shengjijiemian_xuanzetunshiyingxiong_xuanzekuang.png",
                                     "UICommonFile/shengjijiemian_xuanzetunshiyingxiong_duigou.png");
    // Set before the listener is added, so that giving the box its first state cannot call
    // `onChange`.
    box->setSelected(ticked);
    box->setTouchEnabled(onChange != nullptr);
    if (onChange) {
        box->addEventListener([onChange = std::move(onChange)](CheckBox* sender, CheckBox::EventType) {
            onChange(sender->isSelected());
        });
    }
    return add(parent, box, place);
}

CheckBox* addRowTickBox(Node* row, bool ticked, std::function<void(bool ticked)> onChange) {
    CheckBox* box = addTickBox(row, ticked, Place::share(1, 0.5).moved(-30, 0), std::move(onChange));
    // The box's width is known only once it is made, hence a second step. In a row 600 wide, a box
    // 40 wide is centred at 600 - 30 - 40 = 530.
    box->setPositionX(box->getPositionX() - box->getContentSize().width);
    return box;
}

}  // namespace kit
