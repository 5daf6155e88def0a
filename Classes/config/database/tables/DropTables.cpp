// Drops.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/DropListRes.h"

using namespace tables;

const RecordTable<DropHeroRes>& tables::dropHeroRes() {
    using R = DropHeroRes::Row;
    // Values have no names once they are in a row, only places: ID is row[0], heroId row[1], level
    // row[2] and quality row[3]. Moving a line here moves its value in toRow and toRecord
    // together, but code that builds rows by position would have to follow.
    static const std::vector<Column<DropHeroRes>> columns = {
        {"ID", &R::id, key()},
        {"heroId", &R::heroResId},
        {"level", &R::level},
        {"quality", &R::quality},
    };
    static const auto table = describe("DropHeroRes", columns);
    return table;
}

ResManage::Records<DropHeroRes> ResManage::getAllDropHeroRes() {
    return readAll(dropHeroRes());
}

const RecordTable<DropFragRes>& tables::dropFragRes() {
    using R = DropFragRes::Row;
    // The string names the column and the pointer names the member, independently of each other.
    // heroResId can be renamed in the class without touching the database, while changing "heroId"
    // changes the table.
    static const std::vector<Column<DropFragRes>> columns = {
        {"ID", &R::id, key()},
        {"heroId", &R::heroResId},
        {"quality", &R::quality},
    };
    static const auto table = describe("DropFragRes", columns);
    return table;
}

ResManage::Records<DropFragRes> ResManage::getAllDropFragRes() {
    return readAll(dropFragRes());
}

// Its place in this file has no bearing on when the table is created; that order comes from
// tables::all(), where dropListRes and dropEquFragRes stand apart from the other drop tables.
const RecordTable<DropEquRes>& tables::dropEquRes() {
    using R = DropEquRes::Row;
    static const std::vector<Column<DropEquRes>> columns = {
        {"ID", &R::id, key()},
        {"equResId", &R::equResId},
        {"level", &R::level},
    };
    static const auto table = describe("DropEquRes", columns);
    return table;
}

ResManage::Records<DropEquRes> ResManage::getAllDropEquRes() {
    return readAll(dropEquRes());
}

const RecordTable<DropConsumeRes>& tables::dropConsumeRes() {
    using R = DropConsumeRes::Row;
    static const std::vector<Column<DropConsumeRes>> columns = {
        {"ID", &R::id, key()},
        {"consumeId", &R::consumeId},
        {"consumeAmount", &R::consumeAmount},
    };
    static const auto table = describe("DropConsumeRes", columns);
    return table;
}

ResManage::Records<DropConsumeRes> ResManage::getAllDropConsumeRes() {
    return readAll(dropConsumeRes());
}

const RecordTable<DropListRes>& tables::dropListRes() {
    using R = DropListRes::Row;
    // Nothing here says how the two lists are stored. The types of the members decide: a member
    // that is not a scalar gets the List shape and is kept as JSON text in its one column.
    static const std::vector<Column<DropListRes>> columns = {
        {"ID", &R::id, key()},
        {"dropItemList", &R::dropItemList},
        {"perItemWeightList", &R::perItemWeightList},
    };
    static const auto table = describe("DropListRes", columns);
    return table;
}

ResManage::Records<DropListRes> ResManage::getAllDropListRes() {
    return readAll(dropListRes());
}

// Quality is row[2] here but row[3] in DropHeroRes, so a row only makes sense together with the
// table it was made for.
const RecordTable<DropEquFragRes>& tables::dropEquFragRes() {
    using R = DropEquFragRes::Row;
    static const std::vector<Column<DropEquFragRes>> columns = {
        {"ID", &R::id, key()},
        {"equId", &R::equId},
        {"quality", &R::quality},
        {"count", &R::count},
    };
    static const auto table = describe("DropEquFragRes", columns);
    return table;
}

ResManage::Records<DropEquFragRes> ResManage::getAllDropEquFragRes() {
    return readAll(dropEquFragRes());
}
