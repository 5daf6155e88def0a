// The server's SQLite file: accounts and players.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

class Storage {
public:
    using Argument = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    // Creates the file and its tables where they are missing; null when that fails.
    static std::unique_ptr<Storage> open(const std::string& path);
    ~Storage();

    // Runs one statement with the arguments bound to its '?' marks, and appends what it selects to `rows`.
    bool run(const char* sql, std::initializer_list<Argument> arguments = {}, std::vector<Row>* rows = nullptr);
    // Keeps all that `work` wrote if it succeeds, else nothing of it. Transactions nest.
    bool transaction(const std::function<bool()>& work);

private:
    Storage() = default;

    sqlite3* m_handle = nullptr;
};

}  // namespace server
