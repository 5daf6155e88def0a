#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "stage/base/Geometry.h"
#include "tools/drive/ScreenWatch.h"

namespace drive {

class Session;

// Plays without sense: taps, drags and types at random, while the server drops the link, dies, refuses requests and
// pushes news. It prefers what it has touched least, which takes it to the far corners of the game.
class Monkey {
public:
    using ServerLine = std::function<void(const std::string&)>;

    Monkey(Session& session, ServerLine tellServer, uint32_t seed);

    // Fails on a screen that cannot be left. Prints where it has been, and a digest that is the same for the same run.
    void play(uint64_t frames);

private:
    void tap();
    void tapTwice();
    void tapWhileLagging();
    void tapAnywhere();
    void drag();
    void type();
    void idle();
    void draw();
    void dropLink();
    void crash();
    void hangUpAfterTap(const std::string& line);
    void refuseRequest();
    void sleep();
    void push();

    void act();
    stage::Vec2 chooseSpot();
    stage::Vec2 anyPoint();
    void note(const std::string& deed);
    void tellServer(const std::string& line);
    int roll(int low, int high) { return low + static_cast<int>(m_random() % static_cast<uint32_t>(high - low + 1)); }
    template <class List>
    const auto& oneOf(const List& list) {
        return list[m_random() % std::size(list)];
    }

    Session& m_session;
    ServerLine m_tellServer;
    std::mt19937 m_random;
    ScreenWatch m_watch;
    std::map<std::string, int> m_touchCounts;
    size_t m_digest = 0;
};

}  // namespace drive
