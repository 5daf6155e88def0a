// The table of handlers of each family of commands; one source file of this folder holds each.
#pragma once

#include "server/zone/Request.h"

namespace server {

std::span<const Handler<EntryRequest>> entryCommands();

Handlers playerCommands();
Handlers heroCommands();
Handlers lineupCommands();
Handlers equipmentCommands();
Handlers weaponAndSkillCommands();
Handlers bagCommands();
Handlers shopCommands();
Handlers summonCommands();
Handlers storyCommands();
Handlers missionCommands();
Handlers mailCommands();
Handlers friendCommands();
Handlers inviteCommands();
Handlers welfareCommands();
Handlers developerCommands();

}  // namespace server
