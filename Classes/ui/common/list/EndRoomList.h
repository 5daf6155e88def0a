// A list that ends its rows with room, so that its last row, scrolled to the end, stands clear of the plates lying
// over its foot. It keeps the room up from its layout, as rows come and go and plates are added.
#pragma once

#include "stage/widget/ListView.h"

class EndRoomList : public stage::ListView {
public:
    // A plate that the lists beside it, on the same parent, keep their last rows clear of.
    static void markPlate(stage::Node* plate);

protected:
    void updateLayout() override;
    // Ends the rows with the room the plates ask for, or with none when there are no rows or no plates over the list.
    void keepEndRoom();

private:
    stage::RefPtr<stage::Widget> m_spacer;
};
