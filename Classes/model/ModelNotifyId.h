// The ids of model notifications that are not command codes. A server reply is announced under its command code.
#pragma once

#include <cstdint>

enum ModelNotifyId : uint32_t {
    // Answers of the login server: the result is its "reV" value, the data is null.
    kNotifyLoginResult = 1,
    kNotifyRegisterResult = 2,
    kNotifyLogoutResult = 3,
    kNotifyBindResult = 4,

    // Result 0 or 1 (failed); the data is the uint32_t index that was given to the HTTP request.
    kNotifyFileDownload = 21001,

    kNotifyNetException = 30001,  // socket error
    kNotifyNetLost = 30002,       // closed by the server
    // Offered by the game's controller to every screen, covered ones too, once a retry or the day's turn has fetched
    // the player's whole state again. A screen shows the model afresh, as if just opened, and forgets any change it was
    // holding to apply later: the fetched state already holds it. The data is the `ResyncNotice`. It cannot be
    // consumed.
    kNotifyResynced = 30003,

    // Sent just before the reply's own id; the data is the uint32_t count of the request.
    kNotifyBuyStrength = 120261,
    kNotifySummonRare = 120281,
    kNotifySummonFriend = 120282,
    kNotifySummonPray = 120283,
};
