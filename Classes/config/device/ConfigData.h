// The design resolution that every screen is laid out for.
#pragma once

#include <memory>

class ConfigData {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    static void init();
    static void destroy();
    static ConfigData* getInstance() { return sm_instance.get(); }

    int getDesignWidth() const { return m_designWidth; }
    int getDesignHeight() const { return m_designHeight; }
    void setDesignWidth(int width) { m_designWidth = width; }
    void setDesignHeight(int height) { m_designHeight = height; }

    // A length given against a reference size, in design units; 0 for a reference of 0.
    int toDesignWidth(int length, int reference) const;
    int toDesignHeight(int length, int reference) const;

private:
    static std::unique_ptr<ConfigData> sm_instance;

    int m_designWidth = kDesignWidth;
    int m_designHeight = kDesignHeight;
};
