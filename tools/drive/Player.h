#pragma once

#include <string>

#include "stage/base/Geometry.h"
#include "tools/drive/Script.h"

namespace drive {

class LocalServer;
class Session;
class Target;

// Carries out the steps of a script in one life of the game.
class Player {
public:
    // What is remembered lies in `memoryFolder`, so that it outlasts a restart.
    Player(Session& session, LocalServer& server, std::string shotFolder, std::string memoryFolder);

    void play(const Step& step);
    // Leaves a screenshot and the node tree for whoever looks into a failure.
    void saveEvidence() const;

private:
    void tap(Arguments& arguments);
    void drag(Arguments& arguments);
    void fling(Arguments& arguments);
    void press(Arguments& arguments);
    void move(Arguments& arguments);
    void release(Arguments& arguments);
    void type(Arguments& arguments);
    void wait(Arguments& arguments);
    void expect(Arguments& arguments);
    void remember(Arguments& arguments);
    void shot(Arguments& arguments);
    void dump(Arguments& arguments);
    void server(Arguments& arguments);
    void drop(Arguments& arguments);
    void advance(Arguments& arguments);
    void open(Arguments& arguments);
    void monkey(Arguments& arguments);

    // Waits until the target is on show and has stopped moving.
    stage::Vec2 find(const Target& target);
    // Reads "to TARGET" or "by DX,DY" and gives the way from `start`.
    stage::Vec2 takeWay(Arguments& arguments, stage::Vec2 start);
    void stroke(Arguments& arguments, int frames, int restFrames);
    // Does the gesture once, or as often as an "until" clause needs.
    void repeat(Arguments& arguments, const std::function<void()>& gesture);
    void expectFigure(Arguments& arguments);
    void expectSameBelongings() const;
    void expectStaminaGrown() const;
    int64_t takeSum(Arguments& arguments) const;
    std::string recall(const std::string& name) const;
    void tellServer(const std::string& command);
    // Stops waiting for replies once the server withholds one, and not before, while it has a hold or an ignore that
    // a request may meet or has met.
    void followFaults();
    void saveShot(const std::string& name) const;

    Session& m_session;
    LocalServer& m_server;
    std::string m_shotFolder;
    std::string m_memoryFolder;
    stage::Vec2 m_finger;
    // Faults outlive a life of the game, so each life asks the server about them before its first step.
    bool m_hasAskedForFaults = false;
};

}  // namespace drive
