/*
 * Steps through one kind's numbered pictures as time passes and ends once the index goes beyond
 * the last. The end stops the updates, marks the effect as ended and calls the owner back if the
 * effect still has a parent.
 */
#include "ui/common/effect/SimpleEff.h"

#include <array>
#include <utility>

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

struct Frames {
    const char* set;
    // The index of the final picture, not their count: numbering starts at 0, so 5 means six
    // pictures.
    int last;
};

// By kind.
constexpr std::array<Frames, 6> kFrames{{
    {"32110001", 20},
    {"32170001", 5},
    {"32160001", 12},
    {"32180001", 17},
    {"32190001", 29},
    {"41500001", 17},
}};
constexpr float kFrameSeconds = 0.07f;

}  // namespace

bool SimpleEff::init(int kind) {
    m_kind = static_cast<size_t>(kind);
    // A negative kind becomes a huge size_t in the cast, so this one comparison rejects it as well
    // as numbers past the table.
    if (!Node::init() || m_kind >= kFrames.size()) return false;
    m_picture = kit::addPicture(this, getFrameFile(), {0, 0, kAnchorBottomLeft});
    setAnchorPoint(kAnchorMiddle);
    setContentSize(m_picture->getContentSize());
    return true;
}

// Its owner blocks touches until the end, so an effect that was covered must still get there.
void SimpleEff::onEnter() {
    if (!m_ended) scheduleUpdate();
}

void SimpleEff::update(float dt) {
    m_frameTime += dt;
    if (m_frameTime <= kFrameSeconds) return;
    const int last = kFrames[m_kind].last;
    m_frame += static_cast<int>(std::exchange(m_frameTime, 0) / kFrameSeconds) % last;
    if (m_frame <= last) return kit::setPicture(m_picture, getFrameFile());

    m_ended = true;
    unscheduleUpdate();
    // The callback may remove the effect or its owner, so both are held until it returns. It runs
    // from a copy, which stays whole even if the effect is given another callback meanwhile.
    const auto held = holdWithAncestors(this);
    if (const EndCallback callback = m_endCallback; callback && getParent()) callback(this);
}

std::string SimpleEff::getFrameFile() const {
    return stage::format("SimpleEff/%s_%05d.png", kFrames[m_kind].set, m_frame);
}
