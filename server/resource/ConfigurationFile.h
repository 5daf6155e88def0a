// A configuration database as the server opens it: read-only, since an update folder is the operator's and the package
// is the build's, and checked before it is loaded, so that a wrong file is refused with its reason.
#pragma once

#include <optional>
#include <string>
#include <thread>

#include "stage/base/Log.h"

namespace server {

// Names the file for SQLite so that it is only read, and nothing is written beside it, whatever it has become since it
// was checked.
std::string readOnlyUri(const std::string& path);

// What keeps the file from holding the game's tables, in a few words; nothing when it holds them.
std::optional<std::string> configurationFault(const std::string& path);

// Reading the tables logs their rows, every table's end and every table that it finds wanting, which would bury what
// the operator must see. Lines of other threads still go to the log.
class QuietLog {
public:
    QuietLog();
    ~QuietLog() { stage::setLogSink(m_previous); }

    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    void passOn(const std::string& line) const;

    std::thread::id m_thread;
    stage::LogSink m_previous;
};

}  // namespace server
