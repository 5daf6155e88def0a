// The door before a function that opens as the player advances.
#pragma once

#include "config/player/UnlockFunctionRes.h"

// For a function that is still closed, shows a box with what opens it and returns false.
bool checkUnlocked(UnlockFunctionRes::FunctionType function);
