#include "control/MainControl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "framework/RZEngine.h"
#include "io/RZConnectManager.h"
#include "io/RZConnection.h"
#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"
#include "model/Model.h"
#include "model/ModelNotifyId.h"
#include "model/player/GMPlayer.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"

using engine::RZEngine;

namespace {

// Spreads a burst of replies, such as the initial load, over several frames.
constexpr int kMaxRepliesPerFrame = 10;
// More time than this between two frames is a time away: the game was in the background or asleep, or one frame
// stalled. Either way an answer awaited meanwhile may have been given at any moment of it.
constexpr double kTimeAwaySeconds = 1.0;

// The same as `units` seconds of regeneration one after the other: up to the maximum, and above it only whole points.
void regenerateStrength(Props& strength, int maximum, int64_t units) {
    constexpr int kPoint = GMPlayer::kStrengthUnitsPerPoint;
    if (units <= 0) return;
    if (strength.getCount() > maximum) {
        strength.setCount(strength.getCount() / kPoint * kPoint);
        --units;
    }
    if (strength.getCount() < maximum) {
        strength.addCount(static_cast<int>(std::min(units, int64_t{maximum} - strength.getCount())));
    }
}

}  // namespace

std::deque<uint32_t> MainControl::sm_sendList;
MainControl::FrameQueues MainControl::sm_recList;
uint64_t MainControl::sm_arrivals = 0;
uint64_t MainControl::sm_handling = std::numeric_limits<uint64_t>::max();
const std::set<uint32_t> MainControl::sm_notifyCmd = {
    kCmdNotifyDeleteFriend,  kCmdNotifyNewFriendApply, kCmdNotifyAcceptFriend,
    kCmdNotifyFriendAward,   kCmdNotifySystemMail,     kCmdNotifyStrengthMail,
    kCmdNotifyMissionUpdate, kCmdNotifyPlayerNotice,   kCmdNotifyFriendOnline,
};
bool MainControl::sm_enableNotify = false;
double MainControl::sm_timeAwayAwaited = 0;

void MainControl::addModelListener(ModelListener* listener) {
    stage::log("** NETWORK ** MainControl::addModelListener\n");
    Model::getModel()->addListener(listener);
}

void MainControl::removeModelListener(ModelListener* listener) {
    if (Model* model = Model::getModel()) model->removeListener(listener);
}

void MainControl::setEnableNotify(bool enable) {
    sm_enableNotify = enable;
}

bool MainControl::allCmdComplete() {
    return sm_sendList.empty();
}

bool MainControl::isReplyOwed() {
    const int connection = Model::getModel() ? Model::getModel()->getConnectId() : -1;
    if (connection < 0 || !RZEngine::isConnectOpen(connection) || RZEngine::isConnException(connection) ||
        RZEngine::isLoseConnect(connection)) {
        return false;
    }
    std::map<uint32_t, size_t> sent;
    for (const uint32_t code : sm_sendList) ++sent[code];
    return std::ranges::any_of(sent, [connection](const auto& codeAndCount) {
        const auto [code, count] = codeAndCount;
        const auto popped = sm_recList.find(code);
        const auto isReply = [code](const rzio::RZDataBuff& frame) {
            return rzio::RZConnection::codeOf(frame) == code;
        };
        const size_t received = (popped == sm_recList.end() ? 0 : popped->second.size()) +
                                rzio::RZConnectManager::getManager()->countReceived(connection, isReply);
        return received < count;
    });
}

void MainControl::clearSendBuffer() {
    sm_sendList.clear();
    NetDataPool::clear();
    // What was awaited will not come, and the state is fetched afresh on the new connection.
    sm_timeAwayAwaited = 0;
}

void MainControl::clearRecBuffer() {
    for (auto& [code, frames] : sm_recList) {
        for (auto& queued : frames) RZEngine::releaseReader(std::move(queued.frame));
    }
    sm_recList.clear();
}

void MainControl::writeCmd(rzio::RZDataWriter* writer, uint32_t code, rzio::RZDataEndian endian) {
    writer->writeUInt(code, endian);
    stage::log("test11_send:%d", static_cast<int>(code));
    if (code != kCmdEnterPartServer && code != kCmdExitPartServer) sm_sendList.push_back(code);
}

void MainControl::forgetTimeAway() {
    sm_timeAwayAwaited = 0;
}

void MainControl::checkNetwork() {
    const int connection = Model::getModel()->getConnectId();
    if (connection < 0 || !RZEngine::isConnectOpen(connection)) return;
    if (RZEngine::isConnException(connection)) {
        reply::announce(kNotifyNetException, 0);
    } else if (RZEngine::isLoseConnect(connection)) {
        reply::announce(kNotifyNetLost, 0);
    } else {
        // These replies came during the time that has passed, which is counted first: a total in them stands as given.
        followRun();
        while (auto frame = RZEngine::popRespone(connection)) insertReader(std::move(frame));
        for (int handled = 0; handled < kMaxRepliesPerFrame && flushReader();) ++handled;
    }
}

bool MainControl::ignoreCmd(uint32_t code) {
    return !sm_enableNotify && sm_notifyCmd.contains(code);
}

void MainControl::insertReader(std::unique_ptr<Reader> frame) {
    const uint32_t code = reply::readU32(frame.get());
    stage::log("test11_rec:%d", static_cast<int>(code));
    if (ignoreCmd(code)) {
        RZEngine::releaseReader(std::move(frame));
    } else {
        sm_recList[code].push_back({sm_arrivals++, std::move(frame)});
    }
}

bool MainControl::flushReader() {
    // The oldest request's reply; with none pending, the first to come. Only the entry reply may jump the queue.
    auto due = sm_recList.end();
    if (sm_sendList.empty()) {
        due = earliestQueued([](uint32_t) { return true; }, std::numeric_limits<uint64_t>::max());
    } else {
        due = sm_recList.find(sm_sendList.front());
        if (due != sm_recList.end()) {
            sm_sendList.pop_front();
        } else {
            due = sm_recList.find(kCmdEnterPartServer);
        }
    }
    if (due == sm_recList.end()) return false;
    handleOldest(due);
    return true;
}

MainControl::FrameQueues::iterator MainControl::earliestQueued(bool (*isWanted)(uint32_t code), uint64_t before) {
    auto earliest = sm_recList.end();
    for (auto queue = sm_recList.begin(); queue != sm_recList.end(); ++queue) {
        if (queue->second.empty() || !isWanted(queue->first) || queue->second.front().arrival >= before) continue;
        if (earliest == sm_recList.end() || queue->second.front().arrival < earliest->second.front().arrival) {
            earliest = queue;
        }
    }
    return earliest;
}

void MainControl::handleOldest(FrameQueues::iterator queue) {
    // Off the queue first: the handler may clear the lists.
    const uint32_t code = queue->first;
    QueuedFrame queued = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty()) sm_recList.erase(queue);
    const uint64_t outer = std::exchange(sm_handling, queued.arrival);
    handleRespone(code, std::move(queued.frame));
    sm_handling = outer;
}

void MainControl::handleQueued(bool (*isWanted)(uint32_t code)) {
    // Found afresh each time, as a handler may clear the lists.
    for (auto queue = earliestQueued(isWanted, sm_handling); queue != sm_recList.end();
         queue = earliestQueued(isWanted, sm_handling)) {
        handleOldest(queue);
    }
}

void MainControl::update(float) {
    followRun();
}

// Strength comes back as the run time goes on, by the time since boot rather than the frames' own times: what a long
// time away has owed comes at once, on the first frame back.
void MainControl::followRun() {
    Model* model = Model::getModel();
    if (!model) return;
    const double passed = model->takeTimeSinceBoot();
    model->addRunTick(static_cast<float>(passed));
    // Any request still awaited may have been answered at any moment of it.
    if (passed > kTimeAwaySeconds && !sm_sendList.empty()) sm_timeAwayAwaited = std::max(sm_timeAwayAwaited, passed);
    const PropsPool* pool = PropsPool::getPropsPool();
    if (!pool) return;

    const int64_t units = model->takeStrengthUnits(passed);
    if (Props* strength = pool->getPropsInfo(kPropsStrength)) {
        regenerateStrength(*strength, reply::player()->getMaxStrength(), units);
    }
}
