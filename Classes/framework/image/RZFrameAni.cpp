#include "framework/image/RZFrameAni.h"

#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

int wholeCells(int pixels, float cellSize) {
    return cellSize >= 1 ? static_cast<int>(static_cast<float>(pixels) / cellSize) : 0;
}

}  // namespace

RZFrameAni* RZFrameAni::create(Texture* texture, float frameWidth, float frameHeight) {
    return create(texture, frameWidth, frameHeight, frameWidth, frameHeight);
}

RZFrameAni* RZFrameAni::create(Texture* texture, float frameWidth, float frameHeight, float showWidth,
                               float showHeight) {
    return initialized(new RZFrameAni(texture, {frameWidth, frameHeight}, {showWidth, showHeight}));
}

RZFrameAni::RZFrameAni(Texture* texture, Size frameSize, Size shownSize)
    : m_texture(texture),
      m_frameSize(frameSize),
      m_rows(texture ? wholeCells(texture->getHeight(), frameSize.height) : 0),
      m_columns(texture ? wholeCells(texture->getWidth(), frameSize.width) : 0),
      m_showFrameW(static_cast<int>(shownSize.width)),
      m_showFrameH(static_cast<int>(shownSize.height)) {
    setContentSize(frameSize);
    setAnchorPoint(kAnchorMiddle);
}

bool RZFrameAni::init() {
    if (!Node::init() || getTotalFrame() == 0) return false;
    update(0);
    return true;
}

void RZFrameAni::update(float /*dt*/) {
    if (++m_curFrameIndex >= getTotalFrame()) {
        m_curFrameIndex = 0;
        return;
    }
    showFrame(m_curFrameIndex, m_frameSize.height / 2);
}

int RZFrameAni::spriteInIdx(int index) {
    showFrame(index, m_frameSize.height / 2);
    return index < getTotalFrame() ? 1 : 0;
}

int RZFrameAni::PlayEffect(float /*dt*/, int step) {
    const int index = m_curFrameIndex + step;
    const bool ranOut = index >= getTotalFrame();
    const int halfShown = m_showFrameH / 2;
    showFrame(ranOut ? 0 : index, m_frameSize.height - static_cast<float>(halfShown));
    return ranOut ? 0 : 1;
}

void RZFrameAni::showFrame(int index, float centerY) {
    const int total = getTotalFrame();
    m_curFrameIndex = (index % total + total) % total;
    const int column = m_curFrameIndex % m_columns;
    const int row = m_curFrameIndex / m_columns;

    removeAllChildren();
    const Rect cell(m_frameSize.width * column, m_frameSize.height * row, m_showFrameW, m_showFrameH);
    if (Sprite* frame = Sprite::createWithTexture(m_texture, cell)) {
        frame->setPosition(m_frameSize.width / 2, centerY);
        addChild(frame);
    }
}
