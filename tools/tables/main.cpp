// herohall-tables SOURCE_FOLDER DATABASE: writes a configuration database from the JSON sources of its tables.
#include <cstdio>
#include <filesystem>

#include "config/database/ResManage.h"
#include "tools/tables/TableImport.h"

namespace {

bool writeDatabase(const std::string& sourceFolder, const std::string& path) {
    ResManage database(path);
    if (!database.isUsable() || database.begin() != 0) return false;

    TableImport import(database);
    import.addFolder(sourceFolder);
    for (const std::string& error : import.errors()) std::fprintf(stderr, "error: %s\n", error.c_str());
    return import.errors().empty() && database.commit() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: herohall-tables SOURCE_FOLDER DATABASE\n");
        return 2;
    }

    // Built beside the target, so that a faulty source leaves the last good database in place.
    const fs::path target = argv[2];
    const fs::path draft = target.string() + ".draft";
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    fs::remove(draft, error);
    if (writeDatabase(argv[1], draft)) {
        fs::rename(draft, target, error);
        if (!error) return 0;
    }
    std::fprintf(stderr, "%s was not written\n", target.c_str());
    fs::remove(draft, error);
    return 1;
}
