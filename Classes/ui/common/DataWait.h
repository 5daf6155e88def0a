// The replies that the game awaits, and the overlay that covers the screen while one of them is a visible wait. There
// is one for the whole process.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/notify/SentRequest.h"
#include "framework/scene/RZDrawLayer.h"

class AniFramePlayer;

class DataWait : public RZDrawLayer {
public:
    // A wait keeps the record of the request that it awaits the reply to.
    struct WaitEvent {
        SentRequest sent;
        bool visible;
    };

    static DataWait* getDataWait();
    // Frees the overlay while the stage still stands.
    static void destroy();

    bool init() override;

    int addCmd(SentRequest sent, bool visible);
    // Removes the oldest wait for the code; 1 when there is none.
    int removeCmd(uint32_t code);
    void removeAllCmd() { m_waitEvents.clear(); }
    uint32_t getCmdSize() const { return static_cast<uint32_t>(m_waitEvents.size()); }
    // The codes awaited, oldest first.
    std::vector<uint32_t> getCmdCodes() const;
    // The record of the oldest wait for the code; null when there is none.
    const SentRequest* findCmd(uint32_t code) const;
    // The records of every wait, oldest first.
    std::vector<SentRequest> getCmdRecords() const;
    // Whether an answer to the code is awaited; none is after a lost link.
    bool awaits(uint32_t code) const;
    // How many waits there have ever been.
    uint32_t getCmdSum() const { return m_cmdSum; }

    // Whether any wait is a visible one.
    bool getVisible() const;
    // Makes every wait visible; 1 when there is none.
    int flushVisible();
    void show();

private:
    DataWait() = default;

    static stage::RefPtr<DataWait> m_dataWait;

    std::vector<WaitEvent> m_waitEvents;
    AniFramePlayer* m_runner = nullptr;
    uint32_t m_cmdSum = 0;
};
