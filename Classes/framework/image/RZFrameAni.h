// An effect whose frames are the cells of one strip picture, row by row from the top left. It shows one frame at a
// time as its only child, and moves on only when it is told to.
#pragma once

#include "stage/render/Texture.h"
#include "stage/scene/Node.h"

class RZFrameAni : public stage::Node {
public:
    // Null when the texture holds no whole cell. The shown size is the part of each cell that is drawn.
    static RZFrameAni* create(stage::Texture* texture, float frameWidth, float frameHeight);
    static RZFrameAni* create(stage::Texture* texture, float frameWidth, float frameHeight, float showWidth,
                              float showHeight);
    RZFrameAni(stage::Texture* texture, stage::Size frameSize, stage::Size shownSize);

    bool init() override;

    // One frame on. At the end it holds the last frame for a call, and then goes on with frame 1.
    void update(float dt) override;
    // Shows the frame, counting round past the last one; the result is 1, or 0 once the index is past it.
    int spriteInIdx(int index);
    // Some frames on, with the shown part at the top of the cell. 1, or 0 when it ran out and began again.
    virtual int PlayEffect(float dt, int step);

    // -1 until the manager registers the animation.
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }

    // The grid of cells stays as it was at creation.
    stage::Texture* getTexture() const { return m_texture; }
    void setTexture(stage::Texture* texture) { m_texture = texture; }
    float getFrameWidth() const { return m_frameSize.width; }
    void setFrameWidth(float width) { m_frameSize.width = width; }
    float getFrameHeight() const { return m_frameSize.height; }
    void setFrameHeight(float height) { m_frameSize.height = height; }
    int getCurFrameIndex() const { return m_curFrameIndex; }
    void setCurFrameIndex(int index) { m_curFrameIndex = index; }
    void setShowFrameW(int width) { m_showFrameW = width; }
    void setShowFrameH(int height) { m_showFrameH = height; }
    int getTotalFrame() const { return m_rows * m_columns; }

private:
    void showFrame(int index, float centerY);

    int m_id = -1;
    stage::RefPtr<stage::Texture> m_texture;
    stage::Size m_frameSize;
    int m_curFrameIndex = -1;
    int m_rows;
    int m_columns;
    int m_showFrameW;
    int m_showFrameH;
};
