// The settings that the account service is started with, and what it has answered so far.
#pragma once

#include <string>

class KQSdk {
public:
    KQSdk() = delete;

    static inline bool s_debugMode = false;
    static inline int s_loglevel = 2;
    // A platform assigns these two; the stand-in service takes any.
    static inline int s_cpid = 0;
    static inline int s_gameid = 0;
    static inline int s_serverid = 0;
    static inline std::string s_servername = "正式环境参数";
    static inline int s_orientation = 1;
    static inline bool s_enableLogout = false;

    static inline bool s_inited = false;
    static inline int s_initRetryTimes = 0;
    static inline bool s_logined = false;
    // A secret: never log it.
    static inline std::string s_sid;
};
