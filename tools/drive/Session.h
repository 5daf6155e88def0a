#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "stage/app/WindowOptions.h"
#include "stage/base/Geometry.h"
#include "stage/input/TouchDispatcher.h"

namespace drive {

class Gauge;

// One life of the real game, stepped by hand on a set clock. Time stands still while a server owes an answer, so a
// run does not depend on how fast the machine is.
class Session {
public:
    Session(const stage::WindowOptions& window, bool echoLog, Gauge* gauge = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Fails when the game has asked for a picture that does not exist.
    void step(int frames = 1);
    // Steps until the condition holds; false when it still does not after that much game time.
    bool stepUntil(const std::function<bool()>& condition, float seconds);
    // Lets replies arrive and layers finish opening or closing.
    void settle();
    // Waits, without a frame, until the answers that are owed have arrived.
    void awaitServers();
    // For when the server has been told to keep a reply back or to ignore a request.
    void setWaitsForReplies(bool waits) {
        m_waitsForReplies = waits;
        m_isReplyWithheld = {};
    }
    // Goes on waiting for replies until the test says that the server withholds the one owed: it holds the reply, or
    // has ignored the request.
    void waitForRepliesUntil(std::function<bool()> isReplyWithheld) { m_isReplyWithheld = std::move(isReplyWithheld); }

    void press(stage::Vec2 point);
    void moveTo(stage::Vec2 point, int frames);
    void release();
    void tap(stage::Vec2 point);

    // Calls `kill`, which is not to return, the nth time from now that the game begins a database statement or logs a
    // line that holds `text`: in the middle of whatever the game is doing.
    void killOnCue(std::string text, int nth, std::function<void()> kill);
    bool isKillOnCueArmed() const;

    // Lets a person carry on in real time.
    void handOver();
    const std::vector<std::string>& log() const { return m_log; }

private:
    void touch(stage::TouchPhase phase);

    AppDelegate m_application;
    std::vector<std::string> m_log;
    std::string m_missingPicture;
    stage::Vec2 m_finger;
    Gauge* m_gauge;
    bool m_draws;
    bool m_waitsForReplies = true;
    std::function<bool()> m_isReplyWithheld;
};

}  // namespace drive
