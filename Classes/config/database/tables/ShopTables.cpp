// Items, the shop, recharge offers and VIP levels.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/device/DeviceInit.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/shop/MallRes.h"
#include "config/shop/RechargeRes.h"
#include "config/shop/VIPRes.h"

using namespace tables;

const RecordTable<ConsumeRes>& tables::consumeRes() {
    using R = ConsumeRes::Row;
    // getWriteFolder() is called once, when the first caller has the columns built, so the folder
    // has to be settled before this table is first used. A flag kept as bool passes through
    // uint32_t: true is stored as 1, and a stored value other than 0 reads back as true.
    static const std::vector<Column<ConsumeRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"imageName", &R::imageName, readIn(DeviceInit::getWriteFolder())},
        {"consumeType", &R::consumeType},
        {"isPack", &R::isPack},
        {"isBeUsed", &R::isBeUsed},
        {"seqNum", &R::seqNum},
        {"description", &R::description},
    };
    static const auto table = describe("ConsumeRes", columns);
    return table;
}

ResManage::Records<ConsumeRes> ResManage::getAllConsumeRes() {
    return readAll(consumeRes());
}

const RecordTable<GifBagRes>& tables::gifBagRes() {
    using R = GifBagRes::Row;
    // These columns ask for the write folder at their own first use, which may come earlier or
    // later than that of consumeRes().
    static const std::vector<Column<GifBagRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"image", &R::image, readIn(DeviceInit::getWriteFolder())},
        {"seqNum", &R::seqNum},
        {"description", &R::description},
    };
    static const auto table = describe("GifBagRes", columns);
    return table;
}

ResManage::Records<GifBagRes> ResManage::getAllGifBagRes() {
    return readAll(gifBagRes());
}

const RecordTable<MallRes>& tables::mallRes() {
    using R = MallRes::Row;
    // currentPrice is the one column here with a function of the whole record: it goes through
    // getCurPrice() instead of relying on the bare member. The declared return type matters,
    // because it turns the price into the variant Value; without it the lambda would return the
    // getter's own type. The text seqNuminMall differs from the member seqNumMall, and each side
    // has to follow its own source.
    static const std::vector<Column<MallRes>> columns = {
        {"ID", &R::id, key()},
        {"itemId", &R::itemId},
        {"description", &R::description},
        {"originalPrice", &R::originalPrice},
        {"currentPrice", &R::currentPrice, [](const MallRes& offer) -> Value { return offer.getCurPrice(); }},
        {"totalSupply", &R::totalSupply},
        {"goodsType", &R::goodsType},
        {"seqNuminMall", &R::seqNumMall},
        {"isChoiceQTY", &R::isChoiceQTY},
        {"supplyCycle", &R::supplyCycle},
    };
    static const auto table = describe("MallRes", columns);
    return table;
}

ResManage::Records<MallRes> ResManage::getAllMallRes() {
    return readAll(mallRes());
}

const RecordTable<PresentRes>& tables::presentRes() {
    using R = PresentRes::Row;
    // The stored name ends in ID and the member in Id. Making the two alike for neatness would
    // break the match with the table or with Row.
    static const std::vector<Column<PresentRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"image", &R::image, readIn(DeviceInit::getWriteFolder())},
        {"dropItemCount", &R::dropItemCount},
        {"dropItemID", &R::dropItemId},
        {"seqNum", &R::seqNum},
        {"description", &R::description},
    };
    static const auto table = describe("PresentRes", columns);
    return table;
}

ResManage::Records<PresentRes> ResManage::getAllPresentRes() {
    return readAll(presentRes());
}

const RecordTable<RechargeRes>& tables::rechargeRes() {
    using R = RechargeRes::Row;
    // The column iconName fills the member imageName. Its folder is given through writtenIn, not
    // through the readIn of the other shop tables, so the line cannot be copied from one of those
    // unchanged.
    static const std::vector<Column<RechargeRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"iconName", &R::imageName, writtenIn(DeviceInit::getWriteFolder())},
        {"description", &R::description},
        {"price", &R::price},
        {"diamondNum", &R::diamondNum},
        {"type", &R::type},
    };
    // The table's name carries a suffix that the record type lacks, so a search for the type's
    // name alone does not lead to the stored table.
    static const auto table = describe("RechargeRes_V2", columns);
    return table;
}

ResManage::Records<RechargeRes> ResManage::getAllRechargeRes() {
    return readAll(rechargeRes());
}

const RecordTable<VIPRes>& tables::vipRes() {
    using R = VIPRes::Row;
    // The member is descriptions, the column description; the pointer's type decides how the value
    // is converted.
    static const std::vector<Column<VIPRes>> columns = {
        {"ID", &R::id, key()},
        {"level", &R::level},
        {"rechargeNum", &R::rechargeNum},
        {"description", &R::descriptions},
        {"sendStrengthCount", &R::sendStrengthCount},
        {"recStrengthCount", &R::recStrengthCount},
        {"skipRound", &R::skipRound},
    };
    // As with the recharge table, the stored name is longer than the type's name.
    static const auto table = describe("VIPRes_V2", columns);
    return table;
}

ResManage::Records<VIPRes> ResManage::getAllVIPRes() {
    return readAll(vipRes());
}
