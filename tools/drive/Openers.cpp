#include "tools/drive/Openers.h"

#include "control/GameControl.h"
#include "control/MainControl.h"
#include "login/LoginControl.h"
#include "tools/drive/Failure.h"

namespace drive {

namespace {

void openAccountScreen(Arguments&) {
    LoginControl* control = LoginControl::getControl();
    if (!control) throw Failure("the account screen belongs to the login scene");
    control->switchToLoginLayer();
}

// `open equipment-kind ID`
void openEquipmentKind(Arguments& arguments) {
    GameControl* control = GameControl::getControl();
    if (!control) throw Failure("equipment is shown in the game scene");
    control->loadEquipFragInforLayer(static_cast<uint32_t>(std::strtoul(arguments.take().text.c_str(), nullptr, 10)));
}

const std::map<std::string, std::function<void(Arguments&)>> kOpeners = {
    {"account", openAccountScreen},
    {"equipment-kind", openEquipmentKind},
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
