// The assist lists asked for again from the server before they are used, unless they stand as it gave them with all
// the strangers that the chooser shows: the friends (5004), the assists that they lend (5005), and the strangers whom
// it offers (5006).
#pragma once

#include <functional>

class RZDrawLayer;

class AssistGathering {
public:
    // Told the result of the strangers' reply, or 0 when the lists needed no asking.
    using Done = std::function<void(int result)>;

    // The screen that sends the requests and hears their replies.
    explicit AssistGathering(RZDrawLayer* owner) : m_owner(owner) {}

    // Calls `done` at once when the lists stand as gathered with five strangers, and otherwise on the last reply of a
    // new gathering, which begins again while something overtakes it.
    void gather(Done done);
    // With the arguments of `updateNotify`. True for a reply of this gathering, which the screen consumes.
    bool handleNotify(int code, int result, const void* data);

private:
    void askForIds();
    void askForAssists(int idsResult);
    void finish(int result);

    RZDrawLayer* m_owner;
    Done m_done;
    // An answer of this gathering was refused.
    bool m_isRefused = false;
};
