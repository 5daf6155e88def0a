/*
 * Declares the paged list, which keeps its own copy of the candidates and reports a choice through
 * OnChosen.
 */
#pragma once

#include <functional>

#include "model/friend/Friend.h"
#include "stage/base/RefVector.h"
#include "ui/common/list/BackpackBase.h"

// The players who can lend a hero, in pages.
class AssistList : public BackpackBase {
public:
    using OnChosen = std::function<void(Friend* assist)>;

    static AssistList* create(const stage::RefVector<Friend>& candidates, const OnChosen& onChosen) {
        return stage::create<AssistList>(candidates, onChosen);
    }

    using BackpackBase::init;
    bool init(const stage::RefVector<Friend>& candidates, const OnChosen& onChosen);
    void initListView(int page) override;

private:
    stage::Widget* setListCell(Friend* candidate, int index);

    // The rows' handlers hold plain pointers to these players, so the entries have to outlast the
    // rows.
    stage::RefVector<Friend> m_candidates;
    OnChosen m_onChosen;
    stage::Label* m_pageLabel = nullptr;
};
