/*
 * Draws a track with a fill and a running animal over it, and moves both by one percentage. init
 * measures the track's two ends once, and setPercent places the runner between them.
 */
#include "login/resource/ResProgressBar.h"

#include "framework/image/AniFramePlayer.h"
#include "login/screen/LoginParts.h"
#include "stage/scene/ProgressTimer.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr float kRunnerFrameSeconds = 0.1f;
constexpr int kRunnerZOrder = 100;

}  // namespace

bool ResProgressBar::init(float y) {
    if (!Node::init()) return false;
    const Vec2 centre(kDesignWidth / 2, y);

    const Sprite* track = addPicture(this, "UIResDownload/ziyuanjindutiaodiceng.png", centre);
    m_startX = static_cast<int>(centre.x - widthOf(track) / 2);
    m_endX = static_cast<int>(m_startX + widthOf(track));

    m_fill = addBar(this, "UIResDownload/ziyuanjiazaijindutiao_N.png", 0, centre);

    m_runner = AniFramePlayer::create(
        {"UIResDownload/chongwu1.png", "UIResDownload/chongwu2.png", "UIResDownload/chongwu3.png"},
        kRunnerFrameSeconds);
    add(this, m_runner, Place(m_startX, y).z(kRunnerZOrder));
    return true;
}

void ResProgressBar::setPercent(int percent) {
    m_fill->setPercentage(percent);
    // The product is taken before the division, so no fraction is lost: from 100 to 500, 25
    // percent gives 100 + 10000 / 100 = 200. Without a runner only the fill moves.
    if (m_runner) m_runner->setPositionX(m_startX + static_cast<float>((m_endX - m_startX) * percent) / 100);
}

int ResProgressBar::getPercent() const {
    return static_cast<int>(m_fill->getPercentage());
}
