/*
 * Runs the update as a chain of notifications: the resource list, the file list, batches of
 * records, then single files, with each step asking for the next. Notifications come in through
 * updateNotify, which turns a handler's false into fail. What one try has learnt lives in
 * m_attempt and is replaced whole before a retry, while m_failures outlives it and ends the
 * retries.
 */
#include "login/resource/ResUpdateLayer.h"

#include "config/database/ResManage.h"
#include "config/device/ConfigData.h"
#include "config/device/DeviceInfo.h"
#include "config/player/ResCfg.h"
#include "control/protocol/CommandCode.h"
#include "framework/widget/ErrorRemind.h"
#include "login/resource/FileList.h"
#include "login/resource/ResControl.h"
#include "login/resource/ResProgressBar.h"
#include "login/screen/LoginParts.h"
#include "model/ModelNotifyId.h"
#include "stage/base/Log.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr uint32_t kBatchSize = 100;
// Failures in a row, as each stored file sets the count back to 0.
constexpr int kMaxAttempts = 3;
constexpr float kRetrySeconds = 1;
// As long as the hint is on show.
constexpr float kGiveUpSeconds = 2;
// A hint's usual place lies on the crest of the backdrop; from here its drift ends below it.
constexpr float kHintY = ConfigData::kDesignHeight / 2;
constexpr int kHintZOrder = 1000;
constexpr float kRecordShareOfBoth = 0.2f;
constexpr float kImageShareOfBoth = 0.8f;

ResControl& control() {
    return *ResControl::getControl();
}

ResManage& database() {
    return *ResManage::getResManage();
}

// With 50 of 200 records and a weight of 0.2, this gives 25 * 0.2 = 5. An empty part adds nothing,
// and the test also keeps 0 from being a divisor.
int weightedPercent(size_t done, size_t total, float weight) {
    if (total == 0) return 0;
    const size_t percent = done * 100 / total;
    return static_cast<int>(static_cast<float>(percent) * weight);
}

}  // namespace

bool ResUpdateLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addCutImage(getBgNode(), CutImage::kLoadingBackdrop, kDesignCenter);

    constexpr int kCaptionY = ConfigData::kDesignHeight / 6;
    Label* caption = Label::createWithSystemFont("数据加载中，请稍后...", "Arial", 32);
    caption->setColor({0, 128, 255});
    add(getContentNode(), caption, {kDesignWidth / 2, kCaptionY});

    m_bar = ResProgressBar::create(kCaptionY - heightOf(caption));
    addContentNode(m_bar);
    // The bar stays hidden until updateBegin knows that there is something to fetch.
    setProgressVisible(false);
    return true;
}

void ResUpdateLayer::setProgressVisible(bool visible) {
    m_bar->setVisible(visible);
}

int ResUpdateLayer::updateNotify(int cmd, int result, const void* data) {
    // Late notifications of a failed attempt are dropped, or one failure could be counted twice
    // and start two retries.
    if (m_attempt.hasFailed || handle(cmd, result, data)) return 0;
    stage::log("resource update failed: %d, %d", cmd, result);
    fail();
    return 0;
}

bool ResUpdateLayer::handle(int cmd, int result, const void* data) {
    using Ids = std::vector<uint32_t>;
    switch (cmd) {
        // The result is tested before the data is cast, because a failed reply need not carry
        // usable data.
        case kCmdGetResList: return result == 0 && onResList(*static_cast<const Ids*>(data));
        case kCmdGetFileList: return result == 0 && onFileList(*static_cast<const FileList*>(data));
        case kCmdGetResItem: return result == 0 && onRecords(*static_cast<const Ids*>(data));
        case kNotifyFileDownload: return result == 0 && onFile(*static_cast<const uint32_t*>(data));
        case kNotifyNetException:
        // A lost connection matters only until the file list and the last pending record are in.
        // The files that follow do not depend on it.
        case kNotifyNetLost: return !needsResServer();
        default: return true;
    }
}

bool ResUpdateLayer::onResList(const std::vector<uint32_t>& versionAndIds) {
    // The first number is the version and the rest are ids: 7, 12, 15 means version 7 with records
    // 12 and 15 to fetch. A successful reply must therefore hold at least one number.
    m_attempt.serverVersion = versionAndIds.front();
    if (m_attempt.serverVersion != database().getResCfg()->getResVersion()) {
        // The transaction is opened before any record is asked for, so that fail can undo all of
        // them together.
        if (database().begin() != 0) return false;
        m_attempt.isInTransaction = true;
        m_attempt.updatesRecords = true;
        m_attempt.pendingIds = {versionAndIds.begin() + 1, versionAndIds.end()};
        // Counted from the set, where a repeated id stands once, so that the progress can reach
        // its full share.
        m_attempt.itemCount = m_attempt.pendingIds.size();
    }
    control().getFileList();
    return true;
}

bool ResUpdateLayer::onFileList(const FileList& list) {
    m_attempt.hasFileList = true;
    m_attempt.imageVersion = list.version;
    for (const std::string& name : list.names) {
        // onFile marks each stored file with the list's version, so a later attempt fetches only
        // what is still lacking.
        if (DeviceInfo::getDeviceInfo()->getImageVersion(name) == list.version) continue;
        stage::log("%d, %s", static_cast<int>(m_attempt.files.size()), name.c_str());
        m_attempt.files.push_back(name);
    }
    m_attempt.updatesFiles = list.isEnabled && !m_attempt.files.empty();
    return updateBegin();
}

bool ResUpdateLayer::updateBegin() {
    if (m_attempt.updatesRecords && m_attempt.updatesFiles) {
        m_recordWeight = kRecordShareOfBoth;
        m_imageWeight = kImageShareOfBoth;
    } else {
        // A part that is alone gets the whole bar. When there is nothing to update the bar is
        // hidden, and the weights do not matter.
        m_recordWeight = m_attempt.updatesRecords ? 1 : 0;
        m_imageWeight = 1 - m_recordWeight;
    }
    setProgressVisible(m_attempt.updatesRecords || m_attempt.updatesFiles);
    showProgress();
    return updateItem();
}

// Records go before files, and the game starts when neither is left. Only one request is made here
// at a time, and its reply leads back to this method.
bool ResUpdateLayer::updateItem() {
    if (!m_attempt.pendingIds.empty()) {
        control().getResItem(getResId(kBatchSize));
    } else if (m_attempt.updatesFiles && m_attempt.nextFile < m_attempt.files.size()) {
        control().getFileItem(m_attempt.nextFile, m_attempt.files[m_attempt.nextFile]);
    } else {
        control().switchControl();
    }
    return true;
}

std::vector<uint32_t> ResUpdateLayer::getResId(uint32_t count) const {
    const std::set<uint32_t>& pending = m_attempt.pendingIds;
    // The step stops at the end of the set, so 250 pending ids go out as 100, 100 and 50. Ids stay
    // pending until their records arrive.
    return {pending.begin(), std::ranges::next(pending.begin(), count, pending.end())};
}

bool ResUpdateLayer::onRecords(const std::vector<uint32_t>& ids) {
    size_t received = 0;
    // erase gives 0 for an id that is unknown or already received, so only real progress is
    // counted. After a partial reply the rest is asked for again.
    for (const uint32_t id : ids) received += m_attempt.pendingIds.erase(id);
    // Asking again for what the server does not have would never end.
    if (received == 0) return false;
    if (m_attempt.pendingIds.empty() && !commitRecords()) return false;
    showProgress();
    return updateItem();
}

bool ResUpdateLayer::commitRecords() {
    const auto configuration = database().getResCfg();
    // The new version is stored in the same transaction as the records, so a rollback takes both
    // back and the next attempt sees the difference again.
    configuration->setResVersion(m_attempt.serverVersion);
    if (database().setResCfg(configuration.get()) != 0 || database().commit() != 0) return false;
    // Cleared only after the commit has succeeded, so that a failure before this still leads to a
    // rollback.
    m_attempt.isInTransaction = false;
    return true;
}

bool ResUpdateLayer::onFile(uint32_t index) {
    // An index outside this attempt's list is ignored and does not count as a failure.
    if (index >= m_attempt.files.size()) return true;
    DeviceInfo::getDeviceInfo()->setImageVersion(m_attempt.files[index], m_attempt.imageVersion);
    // A stored file is not fetched again, so a long list gets through on a poor line.
    m_failures = 0;

    // A repeated notice of an earlier file must not skip the one being waited for.
    if (index == m_attempt.nextFile) ++m_attempt.nextFile;
    // The overall version is saved only with the last file, as getFileList sends it with the next
    // request.
    if (m_attempt.nextFile == m_attempt.files.size()) control().setImageVersion(m_attempt.imageVersion);
    showProgress();
    return updateItem();
}

void ResUpdateLayer::showProgress() {
    const size_t received = m_attempt.itemCount - m_attempt.pendingIds.size();
    m_bar->setPercent(weightedPercent(received, m_attempt.itemCount, m_recordWeight) +
                      weightedPercent(m_attempt.nextFile, m_attempt.files.size(), m_imageWeight));
}

void ResUpdateLayer::showFailure(const std::string& text) {
    ErrorRemind* hint = ErrorRemind::create();
    if (!hint) return;
    hint->setErrorLabel(text);
    hint->setRemindPosition({kDesignWidth / 2, kHintY});
    getContentNode()->addChild(hint, kHintZOrder);
}

void ResUpdateLayer::fail() {
    // Set before hanging up, so that anything notified from here on is ignored.
    m_attempt.hasFailed = true;
    control().disconnect();
    if (m_attempt.isInTransaction) database().rollback();

    // The first two failures lead to a retry after a second. The third shows the hint and then
    // returns to the login.
    if (++m_failures < kMaxAttempts) {
        runAfter(this, kRetrySeconds, [this] {
            // The fresh attempt has to come before the retry, which may fail at once and would go
            // unheard while hasFailed is still set.
            m_attempt = {};
            control().retry();
        });
    } else {
        showFailure("资源更新失败，请稍后重试");
        runAfter(this, kGiveUpSeconds, [] { control().giveUp(); });
    }
}
