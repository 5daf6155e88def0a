/*
 * Opens, replaces and closes the connection to the selected zone server and sends the enter,
 * re-enter and exit commands. The connection methods return 0 for success and 1 for failure; the
 * connection id in Model tells whether one is open, with negative values meaning none.
 */
#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "framework/RZEngine.h"
#include "login/record/PartInfo.h"
#include "model/Model.h"

using namespace reply;
using engine::RZEngine;

int MainControl::connectPartServer(int index) {
    PartInfo* part = PartInfo::getPartInfoByIndex(index);
    // An unknown index leaves both the selection and the current connection as they were.
    if (!part) return 1;
    PartInfo::setSelectPart(part);
    return reConnectPartServer();
}

int MainControl::reConnectPartServer() {
    // Its result is ignored, since having nothing to close is no obstacle here. After this step a
    // failure leaves the player without a connection.
    disconnectPartServer();
    const PartInfo* part = PartInfo::getSelectPart();
    if (!part) return 1;
    const int connection = RZEngine::openConnectAddr(part->getIpAddress(), part->getPort());
    if (connection < 0) return 1;
    Model::getModel()->setConnectId(connection);
    // Requests of an earlier connection will never be answered, and would block all later ones.
    clearSendBuffer();
    clearRecBuffer();
    return 0;
}

int MainControl::disconnectPartServer() {
    Model* model = Model::getModel();
    if (model->getConnectId() < 0) return 1;
    RZEngine::closeConnect(model->getConnectId());
    // Without this a second call would close the same connection again.
    model->setConnectId(Model::kNoConnection);
    return 0;
}

int MainControl::enterPartServer() {
    return Request(kCmdEnterPartServer).text(DeviceInfo::getDeviceInfo()->getClientID()).send();
}

int MainControl::handleEnterPartServer(Reader* reader) {
    uint32_t isNewPlayer = 0;
    const auto apply = [&] { isNewPlayer = readU32(reader); };
    return handle(kCmdEnterPartServer, reader, apply, &isNewPlayer);
}

int MainControl::reEnterPartServer() {
    return Request(kCmdReEnterPartServer).text(DeviceInfo::getDeviceInfo()->getClientID()).send();
}

int MainControl::handleReEnterPartServer(Reader* reader) {
    const uint32_t isNewPlayer = 0;
    // The first number is the result itself; re-entry announces 0 for a new player whatever the
    // reply holds.
    return announce(kCmdReEnterPartServer, readU32(reader), &isNewPlayer);
}

int MainControl::exitPartServer() {
    return Request(kCmdExitPartServer).send();
}

int MainControl::handleExitPartServer(Reader* reader) {
    return handle(kCmdExitPartServer, reader);
}
