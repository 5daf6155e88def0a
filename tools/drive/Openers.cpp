#include "tools/drive/Openers.h"

#include "control/GameControl.h"
#include "control/MainControl.h"
#include "login/LoginControl.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/story/StatusManage.h"
#include "tools/drive/Failure.h"

namespace drive {

namespace {

// A battle on that section with the player's standing team. The server is not told that it begins.
void openBattle(Arguments& arguments) {
    const StatusManage& progress = *StatusManage::getStatusManage();
    uint32_t lineupId = 0;
    std::vector<uint32_t> team;
    std::vector<uint32_t> bench;
    progress.getLineupStatus()->createOwnHeroList();
    progress.getLineupStatus()->createFightStatus(lineupId, team, bench);

    BattleStatus& battle = *progress.getBattleStatus();
    battle.setBattleType(BattleStatus::kBattleStory);
    battle.setStoryType(kStoryNormal);
    battle.setSectionId(static_cast<uint32_t>(std::stoul(arguments.take().text)));
    battle.setFightStatus(lineupId, team, bench);
    battle.battleStart();
    GameControl::getControl()->switchToBattleScene();
}

void openAccountScreen(Arguments&) {
    LoginControl* control = LoginControl::getControl();
    if (!control) throw Failure("the account screen belongs to the login scene");
    control->switchToLoginLayer();
}

const std::map<std::string, std::function<void(Arguments&)>> kOpeners = {
    {"account", openAccountScreen},
    {"battle", openBattle},
    {"login", [](Arguments&) { MainControl::switchToLoginScene(); }},
};

}  // namespace

void openByName(Arguments& arguments) {
    const std::string name = arguments.take().text;
    const auto opener = kOpeners.find(name);
    if (opener == kOpeners.end()) throw Failure("nothing is called " + name);
    opener->second(arguments);
}

}  // namespace drive
