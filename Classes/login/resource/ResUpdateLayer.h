// The screen of the resource scene, which also carries out the update: first the configuration records, in batches
// and in one transaction, then the files, one at a time. A failed attempt is undone and repeated a few times.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class ResProgressBar;
struct FileList;

class ResUpdateLayer : public RZDrawLayer, public LoginNotify {
public:
    static ResUpdateLayer* create() { return stage::create<ResUpdateLayer>(); }

    bool init() override;
    int updateNotify(int cmd, int result, const void* data) override;

    bool updateBegin();
    // Asks for the next batch or file, or moves on to the game.
    bool updateItem();
    // The lowest ids that are still pending.
    std::vector<uint32_t> getResId(uint32_t count) const;
    void setProgressVisible(bool visible);

private:
    // What one attempt has learnt and fetched.
    struct Attempt {
        bool hasFailed = false;
        bool hasFileList = false;

        bool updatesRecords = false;
        bool isInTransaction = false;
        uint32_t serverVersion = 0;
        size_t itemCount = 0;
        std::set<uint32_t> pendingIds;

        bool updatesFiles = false;
        uint32_t imageVersion = 0;
        std::vector<std::string> files;
        size_t nextFile = 0;
    };

    // Each returns whether the update can go on.
    bool handle(int cmd, int result, const void* data);
    bool onResList(const std::vector<uint32_t>& versionAndIds);
    bool onFileList(const FileList& list);
    bool onRecords(const std::vector<uint32_t>& ids);
    bool onFile(uint32_t index);
    bool commitRecords();

    bool needsResServer() const { return !m_attempt.hasFileList || !m_attempt.pendingIds.empty(); }
    void showProgress();
    void showFailure(const std::string& text);
    void fail();

    Attempt m_attempt;
    int m_failures = 0;
    float m_recordWeight = 0;
    float m_imageWeight = 0;
    ResProgressBar* m_bar = nullptr;
};
