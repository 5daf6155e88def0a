#include "model/battle/LineupStatus.h"
#include "test/checks/PrintTest.h"

// It overwrites the lists with made-up ids, so call it on a scratch instance.
void LineupStatus::testCode() {
    const IdList team = {1000, 1001, 1002, 1003, 1004};
    const IdList bench = {2000, 2001, 2002};
    const auto printOwnLists = [this] {
        PrintTest::printList(m_ownTeam);
        PrintTest::printList(m_ownBench);
    };

    orderOwnHeroList(team, bench);
    printOwnLists();

    setSaveHeroList(0, team, bench);
    PrintTest::printList(m_savedTeam);
    PrintTest::printList(m_savedBench);
    printOwnLists();

    IdList swapped = {1001, 1000, 1002, 1003, 1004};
    setFriendHeroId(1008);
    setFightStatus(0, swapped, bench);
    printOwnLists();
}
