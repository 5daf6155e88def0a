// The local server's figures: how long a login, a download and a round trip on the game port take, alone and beside
// clients that would hold them back.
#pragma once

#include <string>

namespace bench {

class Readings;

void measureServer(const Readings& readings, const std::string& scratchFolder);

}  // namespace bench
