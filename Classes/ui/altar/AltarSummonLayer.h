// The altar: three pedestals on a carousel, of which the one in front decides what the two buttons summon. It stays
// empty until the server has told when the next summons are free.
#pragma once

#include <optional>
#include <vector>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/welfare/CallRefrerInfo.h"
#include "ui/altar/SummonFlow.h"

namespace stage {
class Button;
class Touch;
}  // namespace stage

class HeroSelectNode;
class TimeNode;

class AltarSummonLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // With the open mode 0 the rare pedestal is in front, otherwise the friendship pedestal.
    static AltarSummonLayer* create(int openMode) { return stage::initialized(new AltarSummonLayer(openMode)); }

    bool init() override;
    int sentMessage();
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    void update(float dt) override;
    void didResume() override;

private:
    // The pedestals' tags, in the order of their angles.
    enum Pedestal : int { kFriend, kRare, kPray, kPedestalCount };
    using Pedestals = std::vector<HeroSelectNode*>;

    explicit AltarSummonLayer(int openMode) : m_openMode(openMode) {}

    void createLayer();
    void addPedestals();
    void addStatus();
    void refreshStatus();
    void addButtons(stage::Node* floor);
    bool isFree(int pedestal) const;
    void showFreeWord(bool free);
    void SummonOneTouchEvent();
    void SummonTenTouchEvent();
    void setGuide();
    void settleLessonSummon();

    // AltarSummonLayerCarousel.cpp
    void setUpCarousel();
    bool onTouchBegan(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnded(const stage::Touch& touch);
    float getXAt(float angle) const;
    void place(HeroSelectNode* pedestal, float angle);
    void turn(float degrees);
    void orderByScale();
    void trackFront();
    TimeNode* addTimer(int pedestal, uint32_t seconds, uint32_t freeCount);
    void askFreeSummons(TimeNode* timer);
    bool awaitsFreeCount() const;
    void snap();
    static bool sortOnScale(const stage::Node* a, const stage::Node* b);
    static void resortVet(Pedestals& pedestals);

    int m_openMode;
    CallRefrerInfo m_callInfo;
    SummonFlow m_flow{SummonFlow::kAltar, this};
    TimeNode* m_rareTimer = nullptr;
    TimeNode* m_prayTimer = nullptr;
    stage::Button* m_oneButton = nullptr;
    stage::Button* m_tenButton = nullptr;
    // The lesson's summon went unanswered or was refused: the timers fetched next tell whether it was carried out.
    bool m_settlesLessonSummon = false;
    // A countdown ran out, and the timers that say how many summons are free then are on their way.
    bool m_asksFreeSummons = false;

    stage::Node* m_carousel = nullptr;
    stage::Node* m_touchArea = nullptr;
    // From back to front.
    Pedestals m_pedestals;
    HeroSelectNode* m_front = nullptr;
    // False while the carousel settles.
    bool m_touchEnabled = true;
    stage::Vec2 m_lastPos;
    // The front pedestal's angle when the drag began.
    float m_startAngle = 0;
    bool m_turnUp = false;
    // The step that undoes a small drag in one frame.
    std::optional<float> m_snapBack;
};
