// The server's SQLite file: accounts and players.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/store/RepeatedLines.h"

struct sqlite3;

namespace server {

class Storage {
public:
    using Argument = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // Opens the file, or where it is missing, one beside it that create() puts in its place. An existing file must
    // hold the server's tables and pass a quick check. Null, with one line in the log that names the file and the
    // fault, when it cannot be used.
    static std::unique_ptr<Storage> open(const std::string& path);
    // What create() has not put in place is removed.
    ~Storage();

    // True until create() has made the file.
    bool isNew() const { return m_isNew; }
    // Makes the tables and fills them, and only when all of that is stored puts the file in its place, so that a
    // start that stops or is killed before leaves no file that a later start refuses. The line for the log when it
    // fails.
    std::optional<std::string> create(const std::function<bool()>& fill = {});
    // The line that stops the server when the file holds something that it cannot use.
    std::string refusal(const std::string& fault) const;

    // Runs one statement with the arguments bound to its '?' marks, and appends what it selects to `rows`.
    bool run(const char* sql, std::initializer_list<Argument> arguments = {}, std::vector<Row>* rows = nullptr);
    // Keeps all that `work` wrote if it succeeds, else nothing of it. Transactions nest.
    bool transaction(const std::function<bool()>& work);
    // On a full disk every write fails alike, as often as clients ask.
    void summarizeErrors() { m_errors.summarize(); }

private:
    explicit Storage(const std::string& path);

    // The line for the log when the file cannot be used.
    std::optional<std::string> openFault();
    std::optional<std::string> openAt(const std::string& path);
    // Where a new file is filled.
    std::string creationPath() const { return m_path + "-new"; }
    // Names the file, the fault, and what to do; another folder will always do.
    std::string unusable(const std::string& fault, const std::string& remedy) const;

    std::string m_path;
    bool m_isNew;
    // Holds the lock on the file that create() fills.
    bool m_isCreating = false;
    sqlite3* m_handle = nullptr;
    RepeatedLines m_errors{"database errors"};
};

}  // namespace server
