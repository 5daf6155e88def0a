#pragma once

#include <optional>
#include <vector>

#include "tools/bench/OpeningWatch.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Gauge.h"

namespace drive {
class Arguments;
}

namespace bench {

class Readings;

// Times the frames of a playthrough, and adds the measuring steps of docs/performance.md to its language.
class Meter : public drive::Gauge {
public:
    // With `watchesOpenings` the whole run counts for the openings of screens and for the peak of memory.
    Meter(const Readings& readings, bool watchesOpenings);

    void runFrame() override;
    void runInput(const std::function<void()>& handle) override;
    bool play(const drive::Step& step, drive::Session& session) override;
    void endLife() override;

private:
    void recordFrames(drive::Arguments& arguments, drive::Session& session);
    void reportFrames(drive::Arguments& arguments, drive::Session& session);
    void compareWithFloor(drive::Arguments& arguments, drive::Session& session);
    void skipBattle(drive::Arguments& arguments, drive::Session& session);
    void loadHall(drive::Arguments& arguments, drive::Session& session);
    void idle(drive::Arguments& arguments, drive::Session& session);
    void markMemory(drive::Arguments& arguments, drive::Session& session);
    void reportGrowth(drive::Arguments& arguments, drive::Session& session);

    const Readings& m_readings;
    std::optional<OpeningWatch> m_openings;
    bool m_drawsEveryFrame = false;
    Times m_input;  // since the last frame
    Times m_lastFrame;
    std::optional<std::vector<double>> m_recording;
    double m_markedMegabytes = 0;
    double m_markedHeap = 0;
};

}  // namespace bench
