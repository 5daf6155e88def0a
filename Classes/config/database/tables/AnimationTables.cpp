// Battle scenes and animations.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/device/DeviceInit.h"
#include "config/media/AnimationRes.h"
#include "config/media/SubAnimationRes.h"
#include "config/story/SceneRes.h"

using namespace tables;

// The description is built on the first call and then shared, so the reference stays valid for the
// rest of the run. describe copies the columns into its conversion functions.
const RecordTable<SceneRes>& tables::sceneRes() {
    using R = SceneRes::Row;
    // The order here is the order of values in a tables::Row: toRecord hands row[i] to columns[i],
    // so verticalCount is read from row[2]. imageName gets a folder for writing only; its
    // folderOnRead stays empty.
    static const std::vector<Column<SceneRes>> columns = {
        {"ID", &R::id, key()},
        {"horizontalCount", &R::horizontalCount},
        {"verticalCount", &R::verticalCount},
        {"imageName", &R::imageName, writtenIn(kSceneFolder)},
    };
    // Without a Rows argument describe chooses Keyed, so a write replaces just the row with the
    // same ID.
    static const auto table = describe("SceneRes", columns);
    return table;
}

ResManage::Records<SceneRes> ResManage::getAllSceneRes() {
    return readAll(sceneRes());
}

const RecordTable<AnimationRes>& tables::animationRes() {
    using R = AnimationRes::Row;
    // No types are given after the key, so each column is declared from its member: "text" for
    // texts and lists, "int" for the rest.
    static const std::vector<Column<AnimationRes>> columns = {
        {"ID", &R::id, key()},
        {"hitMode", &R::hitMode},
        {"playSubAni", &R::playSubAni},
        {"playPlayTime", &R::playPlayTime},
        {"playDelayTime", &R::playDelayTime},
        {"flySubAni", &R::flySubAni},
        {"flyDelayTime", &R::flyDelayTime},
        {"flyPlayTime", &R::flyPlayTime},
        {"flyDelayFrame", &R::flyDelayFrame},
        {"hitSubAni", &R::hitSubAni},
        {"hitPlayTime", &R::hitPlayTime},
        {"hitDelayTime", &R::hitDelayTime},
        {"hitPlayCondition", &R::hitPlayCondition},
        {"hitDelayFrame", &R::hitDelayFrame},
    };
    static const auto table = describe("AnimationRes", columns);
    return table;
}

ResManage::Records<AnimationRes> ResManage::getAllAnimationRes() {
    return readAll(animationRes());
}

const RecordTable<SubAnimationRes>& tables::subAnimationRes() {
    using R = SubAnimationRes::Row;
    // The write folder is copied into the imageName field when this list is first built. A later
    // change of the folder would not reach it, so the folder has to be settled before the first
    // use of this table.
    static const std::vector<Column<SubAnimationRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"imageName", &R::imageName, writtenIn(DeviceInit::getWriteFolder())},
        {"frameWidth", &R::frameWidth},
        {"frameHeight", &R::frameHeight},
        {"frameRotate", &R::frameRotate},
        {"removeCondition", &R::removeCondition},
        {"showArea", &R::showArea},
        {"moveMode", &R::moveMode},
        {"beginPoint", &R::beginPoint},
        {"beginAnchorPoint", &R::beginAnchorPoint},
        {"aniBeginAnchorPoint", &R::aniBeginAnchorPoint},
        {"endPoint", &R::endPoint},
        {"endAnchorPoint", &R::endAnchorPoint},
        {"aniEndAnchorPoint", &R::aniEndAnchorPoint},
        {"endStaticFrame", &R::endStaticFrame},
        {"isSimpleTarget", &R::isSimpleTarget},
        {"scale", &R::scale},
        {"parentNode", &R::parentNode},
        {"playMode", &R::playMode},
    };
    static const auto table = describe("SubAnimationRes", columns);
    return table;
}

// Asking for the records also builds the description if nothing has used it yet.
ResManage::Records<SubAnimationRes> ResManage::getAllSubAnimationRes() {
    return readAll(subAnimationRes());
}
