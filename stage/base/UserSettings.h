// Named switches and numbers that survive a restart. Every change is written to the writable folder at once.
#pragma once

#include <map>
#include <string>

namespace stage {

class UserSettings {
public:
    // In the writable folder.
    static constexpr const char* kFileName = "settings.txt";

    // The settings of the current writable folder.
    static UserSettings* getInstance();
    // Forgets what is in memory, as the end of the program does.
    static void destroyInstance();

    // Keys hold no white space.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    bool flush() const;

private:
    void load(const std::string& folder);

    std::string m_folder;
    std::map<std::string, int> m_values;
};

}  // namespace stage
