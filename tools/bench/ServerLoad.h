// The local server's figures: how long a login, an entry, a download, a round trip on the game port and a stop take,
// alone and beside clients that would hold them back.
#pragma once

#include <string>

namespace bench {

class Readings;

void measureServer(const Readings& readings, const std::string& scratchFolder);

}  // namespace bench
