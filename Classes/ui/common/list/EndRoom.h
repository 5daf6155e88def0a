// The room after a list's last row that lets the row, scrolled to the end, stand clear of the plates lying over the
// list's foot. A list keeps it up from its layout, as rows come and go and plates are added.
#pragma once

#include "stage/widget/ListView.h"

class EndRoom {
public:
    // A plate that the lists beside it, on the same parent, keep their last rows clear of.
    static void markPlate(stage::Node* plate);

    // Ends the rows with the room the plates ask for, or with none when there are no rows or no plates over the list.
    void keep(stage::ListView& list);

private:
    stage::RefPtr<stage::Widget> m_spacer;
};
