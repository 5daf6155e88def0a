#pragma once

#include <string>

#include "tools/drive/Script.h"

namespace drive {

// Opens a screen that no path of the game leads to, by the name that the step gives.
void openByName(Arguments& arguments);

}  // namespace drive
