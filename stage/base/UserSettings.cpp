/*
 * Keeps integers by name in one map and mirrors them in a text file with a key and a number on
 * each line. Setters rewrite the whole file, while getters read only the map. Booleans are stored
 * as 0 and 1.
 */
#include "stage/base/UserSettings.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"

#include <sstream>

namespace stage {
namespace {

UserSettings instance;

}  // namespace

UserSettings* UserSettings::getInstance() {
    // A change of writable folder is noticed here, and the values of the old folder are replaced
    // by those of the new one.
    if (instance.m_folder != Files::writableFolder()) instance.load(Files::writableFolder());
    return &instance;
}

void UserSettings::destroyInstance() {
    instance = {};
}

bool UserSettings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

int UserSettings::getInt(const std::string& key, int fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void UserSettings::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void UserSettings::setInt(const std::string& key, int value) {
    m_values[key] = value;
    flush();
}

bool UserSettings::flush() const {
    // Without a folder the values live in memory only.
    if (m_folder.empty()) return false;
    std::string text;
    for (const auto& [key, value] : m_values) text += format("%s %d\n", key.c_str(), value);
    if (Files::write(m_folder + kFileName, text)) return true;
    log("Cannot write %s%s", m_folder.c_str(), kFileName);
    return false;
}

void UserSettings::load(const std::string& folder) {
    m_folder = folder;
    m_values.clear();
    if (folder.empty()) return;

    std::istringstream lines(Files::read(folder + kFileName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key;
        int value = 0;
        // Lines without a key and a number are skipped; of a repeated key, the last line wins.
        if (fields >> key >> value) m_values[key] = value;
    }
}

}  // namespace stage
