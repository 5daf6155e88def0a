// The connection to the zone's resource server, and its two lists.
#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "framework/RZEngine.h"
#include "login/record/PartInfo.h"
#include "login/resource/FileList.h"
#include "login/resource/RecordReader.h"
#include "model/Model.h"

using engine::RZEngine;

int MainControl::connectResServer() {
    const PartInfo* part = PartInfo::getSelectPart();
    if (!part) return 1;
    const int connection = RZEngine::openConnectAddr(part->getResAddress(), static_cast<uint16_t>(part->getResPort()));
    if (connection < 0) return 1;
    Model::getModel()->setConnectId(connection);
    // A request that an earlier connection left unanswered would block all later ones.
    clearSendBuffer();
    clearRecBuffer();
    return 0;
}

int MainControl::disconnectResServer() {
    // The model has one connection, whichever server it leads to.
    return disconnectPartServer();
}

int MainControl::getResList(uint32_t version) {
    return Request(kCmdGetResList).text(DeviceInfo::getDeviceInfo()->getClientID()).u32(version).send();
}

int MainControl::getFileList(uint32_t imageVersion) {
    return Request(kCmdGetFileList).u32s({0, 0, 0, imageVersion}).send();
}

int MainControl::getResItem(const IdList& ids) {
    return Request(kCmdGetResItem).u32List(ids).send();
}

// A list that is cut short fails: taking its first part for the whole would mark the rest as up to date.

int MainControl::handleGetResList(Reader* reader) {
    IdList versionAndIds;
    const auto read = [&] {
        RecordReader in(*reader);
        IdList list = {in.number()};
        for (uint32_t left = in.number(); left > 0 && in.isIntact(); --left) list.push_back(in.number());
        if (in.isIntact()) versionAndIds = std::move(list);
        return in.isIntact();
    };
    return reply::handle(kCmdGetResList, reader, read, &versionAndIds);
}

int MainControl::handleGetFileList(Reader* reader) {
    FileList files;
    const auto read = [&] {
        RecordReader in(*reader);
        FileList list{.isEnabled = in.number() != 0, .version = in.number(), .names = {}};
        for (uint32_t left = in.number(); left > 0 && in.isIntact(); --left) list.names.push_back(in.text());
        if (in.isIntact()) files = std::move(list);
        return in.isIntact();
    };
    return reply::handle(kCmdGetFileList, reader, read, &files);
}
