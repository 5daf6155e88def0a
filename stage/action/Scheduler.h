// Advances the actions, updates and timers of the nodes in the running scene. Nodes are its only clients.
#pragma once

#include <array>
#include <memory>
#include <vector>

namespace stage {

class Job;

class Scheduler {
public:
    // The job's node owns it; the scheduler only watches.
    void add(const std::shared_ptr<Job>& job);
    // Actions first, then updates, then timers, each in the order asked for. Jobs added meanwhile wait a frame.
    void tick(float dt);

private:
    static void run(const std::shared_ptr<Job>& job, float dt);

    std::array<std::vector<std::weak_ptr<Job>>, 3> m_jobsByKind;
};

}  // namespace stage
