// What lists have around and in their rows.
#pragma once

#include <functional>
#include <string>

#include "stage/text/Label.h"
#include "stage/widget/CheckBox.h"
#include "stage/widget/ListView.h"
#include "ui/common/layout/Place.h"

namespace kit {

// An unpaged vertical list with centred rows and its scroll thumb; `area` is in the parent's space.
stage::ListView* addList(stage::Node* parent, const stage::Rect& area, float margin = 5);
// How far a vertical list is scrolled from its top, so that a list built anew can take up the player's place.
float getScrolled(const stage::ListView* list);
void scrollTo(stage::ListView* list, float scrolled);

// The small plates on a list's lower edge, at the left and the right of the design width. Each returns its label. The
// kit's lists beside them, paged or not, end their rows with room to stand clear of them.
stage::Label* addPagePlate(stage::Node* parent, const std::string& text, float bottom = 0, float fontSize = 18);
stage::Label* addCountPlate(stage::Node* parent, const std::string& text, float bottom = 0, float fontSize = 18);

// The tick box of a row that can be chosen. Without a handler it only shows a state and lets touches through.
stage::CheckBox* addTickBox(stage::Node* parent, bool ticked, const Place& place,
                            std::function<void(bool ticked)> onChange = {});
// The same at a row's end: centred 30 points and a box's width in from the row's right edge.
stage::CheckBox* addRowTickBox(stage::Node* row, bool ticked, std::function<void(bool ticked)> onChange = {});

}  // namespace kit
