// Plays one of the growth effects once, placed by its centre, and then calls back. Its last picture stays until the
// owner removes it.
#pragma once

#include <functional>
#include <string>

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
}

class SimpleEff : public stage::Node {
public:
    enum Kind : int {
        kUpgrade = 0,
        kEvolution = 1,
        kEvolutionBurst = 2,
        kStrengthen = 3,
        kReroll = 4,
        kRefine = 5,
    };
    using EndCallback = std::function<void(SimpleEff* effect)>;

    // Null for a number that is no kind.
    static SimpleEff* create(int kind) { return stage::create<SimpleEff>(kind); }

    using Node::init;
    virtual bool init(int kind);
    void update(float dt) override;
    void onEnter() override;

    void setEffEndCallFun(EndCallback callback) { m_endCallback = std::move(callback); }

private:
    std::string getFrameFile() const;

    float m_frameTime = 0;
    stage::Sprite* m_picture = nullptr;
    int m_frame = 0;
    size_t m_kind = 0;
    bool m_ended = false;
    EndCallback m_endCallback;
};
