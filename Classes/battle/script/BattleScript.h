// Small tools for making battle script trees and reading their leaves.
#pragma once

#include "battle/script/BattleScriptCommand.h"
#include "battle/simulation/FighterAddress.h"
#include "framework/script/RZScript.h"
#include "stage/base/Geometry.h"

// A tree that is in no other tree yet. Null stands for "nothing to show", and is ignored when it is appended.
using Script = std::unique_ptr<RZScript>;

// The speeds in a script are amounts for a tick of this length.
inline constexpr float kTickSeconds = 1.0f / 60;

// Appends an inner node that has its parent's executor. Null without a parent.
RZScript* buildSubScript(RZScript* parent, RZScript::ScriptType type);

// An address takes three int parameters, a point two floats.
void addAddress(RZScript& node, const FighterAddress& address);
FighterAddress readAddress(const RZScript& node, int firstIndex = 0);
stage::Vec2 readPoint(const RZScript& node, int firstIndex = 0);
