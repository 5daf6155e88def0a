// The root of the data model and the application's one observer hub: every server result passes through
// notifyUpdate on its way to the scene controls.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/ModelNotifyId.h"
#include "stage/base/Ref.h"
#include "stage/base/RefPtr.h"

class GMPlayer;
class ModelListener;

class Model : public stage::Ref {
public:
    static constexpr int kNoConnection = -1;

    static void init();
    static void destroy();
    static Model* getModel();

    Model();
    ~Model() override;

    void initData();
    // Replaces the player record, so nothing may keep a pointer to the old one.
    void resetData();
    void releaseData();
    GMPlayer* getPlayer() const { return m_player.get(); }

    void setConnectId(int value) { m_connectId = value; }
    int getConnectId() const { return m_connectId; }

    float addRunTick(float seconds) { return static_cast<float>(m_runTick += seconds); }
    float getRunTick() const { return static_cast<float>(m_runTick); }
    // The seconds of the time since boot that have passed since the last call, which the run follows: they go on while
    // no frame is drawn, in the background or with the device asleep. The hub's first call begins the count, so none
    // have passed; a clock set back, as tests do, lets none pass either.
    double takeTimeSinceBoot();
    // Counts seconds of the run towards strength and returns the units that they complete: one for each second after
    // the run's first, as a unit comes once more than a second has been counted. The rest waits for the next call.
    int64_t takeStrengthUnits(double seconds);

    // Both may be called from inside a notification.
    void addListener(ModelListener* listener);
    void removeListener(ModelListener* listener);
    // Returns the number of listeners called. `data` lives only during the call.
    int notifyUpdate(uint32_t id, uint32_t result, const void* data);

private:
    static stage::RefPtr<Model> sm_model;

    std::vector<ModelListener*> m_listeners;  // null where one was removed during a notification
    int m_notifyDepth = 0;
    int m_connectId = kNoConnection;
    // A float sum would lose whole frames over a long run.
    double m_runTick = 0;
    std::optional<int64_t> m_followedAtMs;
    // Seconds of the run counted towards the next unit of strength.
    double m_strengthSeconds = 0;
    stage::RefPtr<GMPlayer> m_player;
};
