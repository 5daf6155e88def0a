// From the start of a process to the game's first frame. The benchmark starts itself anew for this, since it links
// the same libraries as the game does.
#pragma once

#include <string>

namespace bench {

class Readings;

// The option, followed by a data folder, that leads the new process to showFirstFrame().
inline constexpr const char* kFirstFrameOption = "--first-frame-in";

void measureFirstFrame(const Readings& readings, const std::string& scratchFolder);
// Ends the process as soon as the frame is there.
[[noreturn]] void showFirstFrame(const std::string& dataFolder);

}  // namespace bench
