// One frame animation of the battle: its strip, and how it is placed, moved, turned and removed.
#pragma once

#include "config/pool/BaseRes.h"

// Carries one table row that describes a battle animation and hands its values out unchanged. The
// constructor also registers the image name with the base class. From there BasePool copies it
// when the record joins a pool, and ResValidator later looks for the file. There are no setters,
// so a record keeps the values it was built with.
class SubAnimationRes : public BaseRes {
public:
    // The enumerators without explicit numbers count up from 0, so here kRotateToTargetBySide is
    // 4. The Row holds them as table columns, so inserting or reordering names would change the
    // meaning of existing data.
    enum FrameRotate : uint32_t { kRotateNone, kRotateSpin, kRotateSpinBack, kRotateToTarget, kRotateToTargetBySide };
    enum RemoveCondition : uint32_t { kRemoveWhenPlayed, kRemoveOnArrival };
    // The value 1 has no name here, but the fixed underlying type lets a field hold it, so a
    // switch over the two names does not cover every possible value.
    enum ShowArea : uint32_t { kAreaPoint = 0, kAreaSpan = 2 };
    enum MoveMode : uint32_t { kMoveStay, kMoveTravel };
    enum PlayPoint : uint32_t { kPointActor, kPointTarget, kPointOwnSide, kPointOtherSide, kPointField };
    // 1 to 9 are a grid of three by three that is mirrored for the enemy side; 11 to 19 the same grid, never mirrored.
    enum AnchorPoint : uint32_t { kAnchorCentre = 0 };
    enum ParentNode : uint32_t { kParentEffectLayer, kParentCard };
    enum PlayMode : uint32_t { kPlayOverHero, kPlayInPlaceOfHero };

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string imageName;
        uint32_t frameWidth = 0;
        uint32_t frameHeight = 0;
        FrameRotate frameRotate{};
        RemoveCondition removeCondition{};
        ShowArea showArea{};
        MoveMode moveMode{};
        PlayPoint beginPoint{};
        AnchorPoint beginAnchorPoint{};
        AnchorPoint aniBeginAnchorPoint{};
        PlayPoint endPoint{};
        AnchorPoint endAnchorPoint{};
        AnchorPoint aniEndAnchorPoint{};
        uint32_t endStaticFrame = 0;
        uint32_t isSimpleTarget = 0;  // 0: once, at the first target; else once for each target
        uint32_t scale = 0;           // percent
        ParentNode parentNode{};
        PlayMode playMode{};
    };

    // The image name is read from m_row, not from the parameter, whose strings have already been
    // moved out when the body runs.
    explicit SubAnimationRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallString(m_row.imageName); }
    // The reference points into the record and dies with it, for instance when a pool replaces the
    // record by another with the same id.
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getImageName() const { return m_row.imageName; }
    uint32_t getFrameWidth() const { return m_row.frameWidth; }
    uint32_t getFrameHeight() const { return m_row.frameHeight; }
    FrameRotate getFrameRotate() const { return m_row.frameRotate; }
    RemoveCondition getRemoveCondition() const { return m_row.removeCondition; }
    ShowArea getShowArea() const { return m_row.showArea; }
    MoveMode getMoveMode() const { return m_row.moveMode; }
    PlayPoint getBeginPoint() const { return m_row.beginPoint; }
    AnchorPoint getBeginAnchorPoint() const { return m_row.beginAnchorPoint; }
    AnchorPoint getAniBeginAnchorPoint() const { return m_row.aniBeginAnchorPoint; }
    PlayPoint getEndPoint() const { return m_row.endPoint; }
    AnchorPoint getEndAnchorPoint() const { return m_row.endAnchorPoint; }
    AnchorPoint getAniEndAnchorPoint() const { return m_row.aniEndAnchorPoint; }
    uint32_t getEndStaticFrame() const { return m_row.endStaticFrame; }
    uint32_t getIsSimpleTarget() const { return m_row.isSimpleTarget; }
    uint32_t getScale() const { return m_row.scale; }
    ParentNode getParentNode() const { return m_row.parentNode; }
    PlayMode getPlayMode() const { return m_row.playMode; }

private:
    Row m_row;
};
