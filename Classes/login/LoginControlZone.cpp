// What the screens read of the login reply, and what they ask of the chosen zone.
#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "login/LoginControl.h"
#include "login/record/LoginNotice.h"
#include "login/record/OriginalHero.h"
#include "login/record/PartInfo.h"
#include "login/record/ResVersionInfo.h"
#include "login/record/SwVersionInfo.h"

namespace {

template <typename Record>
std::string textOf(const Record* record, const std::string& (Record::*getter)() const) {
    return record ? (record->*getter)() : "";
}

}  // namespace

int LoginControl::getPartInfoCount() {
    return PartInfo::getPartInfoSize();
}

std::string LoginControl::getPartInfoName(int index) {
    return textOf(PartInfo::getPartInfoByIndex(index), &PartInfo::getPartName);
}

int LoginControl::getPartInfoStatus(int index) {
    const PartInfo* part = PartInfo::getPartInfoByIndex(index);
    return part ? static_cast<int>(part->getPartStatus()) : 0;
}

int LoginControl::getNoticeCount() {
    return LoginNotice::getNoticeInfoSize();
}

std::string LoginControl::getNoticeTitle(int index) {
    return textOf(LoginNotice::getNoticeInfoByIndex(index), &LoginNotice::getTitle);
}

std::string LoginControl::getNoticeContent(int index) {
    return textOf(LoginNotice::getNoticeInfoByIndex(index), &LoginNotice::getContent);
}

int LoginControl::getHeroCount() {
    return OriginalHero::getHeroCount();
}

std::string LoginControl::getHeroName(int index) {
    return textOf(OriginalHero::getHeroInfoByIndex(index), &OriginalHero::getHeroName);
}

std::string LoginControl::getHeroDescription(int index) {
    return textOf(OriginalHero::getHeroInfoByIndex(index), &OriginalHero::getHeroDescription);
}

int LoginControl::connectPartServer(int index) {
    return MainControl::connectPartServer(index);
}

void LoginControl::enterPartServer() {
    MainControl::enterPartServer();
}

int LoginControl::disconnectPartServer() {
    return MainControl::disconnectPartServer();
}

void LoginControl::exitPartServer() {
    MainControl::exitPartServer();
}

int LoginControl::commitPlayerInfo(int heroIndex, const std::string& nickname) {
    if (MainControl::postSelectHero(heroIndex) != 0) return kRequestFailed;
    return MainControl::postPickName(nickname);
}

void LoginControl::getSampleName() {
    MainControl::getPickNameExp();
}

int LoginControl::connectResServer() {
    return MainControl::connectResServer();
}

int LoginControl::disconnectResServer() {
    return MainControl::disconnectResServer();
}

int LoginControl::getClientResVersion() {
    return static_cast<int>(DeviceInfo::getDeviceInfo()->getClientResVersion());
}

int LoginControl::getClientSwVersion() {
    return static_cast<int>(DeviceInfo::getDeviceInfo()->getSoftwareVersion());
}

int LoginControl::getResVersionCode() {
    return ResVersionInfo::getReturnValue();
}

int LoginControl::getSwVersionCode() {
    return SwVersionInfo::getReturnValue();
}

int LoginControl::testPostPlayerInfo() {
    return MainControl::testPostPlayerInfo();
}
