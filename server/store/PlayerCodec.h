// A player as the JSON document that is stored. Members that a document lacks keep their defaults, so that older files
// stay readable.
#pragma once

#include <optional>
#include <string>

#include "server/player/Player.h"

namespace server {

std::string encodePlayer(const Player& player);
std::optional<Player> decodePlayer(const std::string& text);

}  // namespace server
