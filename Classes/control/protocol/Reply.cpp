#include "control/protocol/Reply.h"

#include "control/protocol/AssistChanges.h"
#include "model/Model.h"
#include "model/friend/FriendManage.h"

namespace reply {

uint32_t readU32(Reader* reader) {
    uint32_t value = 0;
    reader->readUInt(value);
    return value;
}

uint16_t readItemId(Reader* reader) {
    uint16_t id = 0;
    reader->readUShort(id);
    return id;
}

std::string readText(Reader* reader) {
    std::string text;
    reader->readUTF8(text);
    return text;
}

std::vector<uint32_t> readU32List(Reader* reader) {
    std::vector<uint32_t> values;
    forEach(reader, [&] { values.push_back(readU32(reader)); });
    return values;
}

std::vector<uint16_t> readItemIdList(Reader* reader) {
    std::vector<uint16_t> ids;
    const auto readOne = [&] { ids.push_back(readItemId(reader)); };
    forEach(reader, readOne, sizeof(uint16_t));
    return ids;
}

GMPlayer* player() {
    return Model::getModel()->getPlayer();
}

int announce(uint32_t code, uint32_t result, const void* data) {
    // Before the screens hear of it: a gathering under way that it overtakes does not stand, while the one that an
    // answer to 5004 begins does. Read after, that 5004 would leave its own gathering ungathered, and each opening of
    // the chooser would ask for the lists again.
    FriendManage* assists = FriendManage::getManage();
    if (assists && leavesAssistsUngathered(code, result)) assists->leaveUngathered();
    Model::getModel()->notifyUpdate(code, result, data);
    return static_cast<int>(result);
}

}  // namespace reply
