#pragma once

// A hero in the member chooser or the captain chooser: head, name, values, a mark and a tick box.
#include "model/player/GMPlayer.h"
#include "ui/common/list/ListRow.h"

namespace stage {
class CheckBox;
}

class CandidateRow : public ListRow {
public:
    struct Look {
        GMPlayer::HeroLineType mark = GMPlayer::kLineReserve;
        // In place of the mark.
        bool leadWarning = false;
        bool ticked = false;
        bool locked = false;
        // The cover takes the touches of the whole row, its head included.
        bool covered = false;
    };

    static CandidateRow* create(uint32_t heroId, int place, std::function<void()> onTap);
    CandidateRow(stage::Widget* body, uint32_t heroId, int place);

    void setLook(const Look& look);

private:
    void addValues(uint32_t heroId, float left);

    stage::Node* m_mark = nullptr;
    stage::CheckBox* m_box = nullptr;
    stage::Node* m_lock = nullptr;
    stage::Widget* m_cover = nullptr;
};
