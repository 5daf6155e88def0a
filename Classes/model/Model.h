// The root of the data model and the application's one observer hub: every server result passes through
// notifyUpdate on its way to the scene controls.
#pragma once

#include <cstdint>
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

    float addRunTick(float seconds) { return m_runTick += seconds; }
    float getRunTick() const { return m_runTick; }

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
    float m_runTick = 0;
    stage::RefPtr<GMPlayer> m_player;
};
