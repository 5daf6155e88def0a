// Missions, mail attachments and welfare rewards.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/drop/AttachmentRes.h"
#include "config/mission/MissionRes.h"
#include "config/mission/MissionResCfg.h"
#include "config/welfare/FriendAwardRes.h"
#include "config/welfare/OpenPresentRes.h"
#include "config/welfare/RotaryTableRes.h"
#include "config/welfare/SignRes.h"

using namespace tables;

// Built on the first call and shared by later ones: C++ initialises a local static once, even when
// threads arrive together, and the reference stays valid until the program's statics are
// destroyed. The table is described from columns, so columns must be declared first; being the
// older of the two, it is also destroyed last.
const RecordTable<MissionRes>& tables::missionRes() {
    using R = MissionRes::Row;
    // The compiler checks that the member behind each pointer exists, but not that the text beside
    // it matches the stored table. A member of Row without a line here is not part of the table.
    static const std::vector<Column<MissionRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"description", &R::description},
        {"targetType", &R::targetType},
        {"missionParam", &R::missionParam},
        {"missionType", &R::missionType},
        {"dropItemId", &R::dropItemId},
        {"seqNum", &R::seqNum},
        {"assortType", &R::assortType},
        {"progress", &R::progress},
        {"isDelete", &R::isDelete},
    };
    static const auto table = describe("MissionRes", columns);
    return table;
}

ResManage::Records<MissionRes> ResManage::getAllMissionRes() {
    return readAll(missionRes());
}

const RecordTable<MissionResCfg>& tables::missionResCfg() {
    using R = MissionResCfg::Row;
    static const std::vector<Column<MissionResCfg>> columns = {
        {"ID", &R::id, key()},
        {"accessType", &R::accessType},
        {"jumpType", &R::jumpType},
    };
    // Rows::Single goes with the way the table is used: getMissionResCfg() takes the first record
    // alone, where the other tables here are read whole.
    static const auto table = describe("MissionResCfg", Table::Rows::Single, columns);
    return table;
}

// The caller owns the record. No copy is kept here, so a second call goes through readFirst again.
std::unique_ptr<MissionResCfg> ResManage::getMissionResCfg() {
    return readFirst(missionResCfg());
}

const RecordTable<AttachmentRes>& tables::attachmentRes() {
    using R = AttachmentRes::Row;
    // The column's name is singular and the member's plural. Which kind of value is stored follows
    // from the member's type and not from the name: a list of texts is kept as texts, other lists
    // as uint32_t.
    static const std::vector<Column<AttachmentRes>> columns = {
        {"ID", &R::id, key()},
        {"dropItemId", &R::dropItemIds},
        {"description", &R::description},
    };
    static const auto table = describe("AttachmentRes", columns);
    return table;
}

ResManage::Records<AttachmentRes> ResManage::getAllAttachmentRes() {
    return readAll(attachmentRes());
}

const RecordTable<SignRes>& tables::signRes() {
    using R = SignRes::Row;
    // The five numbered drop columns are separate members, each with a line of its own, so a sixth
    // needs both a member in Row and a line here.
    static const std::vector<Column<SignRes>> columns = {
        {"ID", &R::id, key()},
        {"month", &R::month},
        {"day", &R::day},
        {"dayDropItemId", &R::dayDropItemId},
        {"dropItemId1", &R::dropItemId1},
        {"dropItemId2", &R::dropItemId2},
        {"dropItemId3", &R::dropItemId3},
        {"dropItemId4", &R::dropItemId4},
        {"dropItemId5", &R::dropItemId5},
    };
    static const auto table = describe("SignRes", columns);
    return table;
}

ResManage::Records<SignRes> ResManage::getAllSignRes() {
    return readAll(signRes());
}

const RecordTable<OpenPresentRes>& tables::openPresentRes() {
    using R = OpenPresentRes::Row;
    static const std::vector<Column<OpenPresentRes>> columns = {
        {"ID", &R::id, key()},
        {"day", &R::day},
        {"dropItemId", &R::dropItemId},
    };
    static const auto table = describe("OpenPresentRes", columns);
    return table;
}

ResManage::Records<OpenPresentRes> ResManage::getAllOpenPresentRes() {
    return readAll(openPresentRes());
}

const RecordTable<RotaryTableRes>& tables::rotaryTableRes() {
    using R = RotaryTableRes::Row;
    // The image folder is a named constant here, while the image columns of the shop tables ask
    // DeviceInit for theirs.
    static const std::vector<Column<RotaryTableRes>> columns = {
        {"ID", &R::id, key()},
        {"image", &R::image, readIn(kRotaryTableFolder)},
        {"itemType", &R::itemType},
    };
    static const auto table = describe("RotaryTableRes", columns);
    return table;
}

ResManage::Records<RotaryTableRes> ResManage::getAllRotaryTableRes() {
    return readAll(rotaryTableRes());
}

const RecordTable<FriendAwardRes>& tables::friendAwardRes() {
    using R = FriendAwardRes::Row;
    // Several names are the same as in missionRes(), but Row is another type here, so a change to
    // one list does not carry over to the other.
    static const std::vector<Column<FriendAwardRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"description", &R::description},
        {"progress", &R::progress},
        {"targetType", &R::targetType},
        {"targetParam", &R::targetParam},
        {"dropItemId", &R::dropItemId},
    };
    static const auto table = describe("FriendAwardRes", columns);
    return table;
}

ResManage::Records<FriendAwardRes> ResManage::getAllFriendAwardRes() {
    return readAll(friendAwardRes());
}
