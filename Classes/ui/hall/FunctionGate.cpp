/*
 * Asks the controller whether a function is open and answers a refusal with a message box.
 */
#include "ui/hall/FunctionGate.h"

#include "control/GameControl.h"

bool checkUnlocked(UnlockFunctionRes::FunctionType function) {
    GameControl* game = GameControl::getControl();
    if (game->getIsUnlock(function)) return true;
    game->loadMsgNotify(MsgNotify::kOk, game->getUnlockDes(function));
    return false;
}
