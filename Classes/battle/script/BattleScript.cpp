/*
 * Adds inner nodes to script trees and packs addresses and points into the plain numbers of a
 * leaf. Writing and reading share one order, so change both together.
 */
#include "battle/script/BattleScript.h"

RZScript* buildSubScript(RZScript* parent, RZScript::ScriptType type) {
    if (!parent) return nullptr;
    auto child = std::make_unique<RZScript>(type, kNoCommand);
    child->setExecutor(parent->getExecutor());
    return parent->addSubScript(std::move(child));
}

void addAddress(RZScript& node, const FighterAddress& address) {
    node.addIntParam(address.side);
    node.addIntParam(address.wave);
    node.addIntParam(address.pos);
}

FighterAddress readAddress(const RZScript& node, int firstIndex) {
    // Takes side, wave and pos from three neighbouring ints, as addAddress wrote them.
    return {static_cast<BattleSide>(node.getIntParam(firstIndex)), node.getIntParam(firstIndex + 1),
            node.getIntParam(firstIndex + 2)};
}

stage::Vec2 readPoint(const RZScript& node, int firstIndex) {
    return {node.getFloatParam(firstIndex), node.getFloatParam(firstIndex + 1)};
}
