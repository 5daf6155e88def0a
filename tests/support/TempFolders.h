// Gives a test an empty writable folder and private folder of its own, and removes them afterwards.
#pragma once

#include "stage/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// Points the global file folders into a fresh temporary directory and puts the earlier settings
// back on destruction. As the folders are global, two living instances must end in reverse order
// of their creation.
class TempFolders {
public:
    TempFolders() {
        m_root = (std::filesystem::temp_directory_path() / "herohall-test-XXXXXX").string();
        // mkdtemp replaces the X's in m_root itself, so path() gives usable names only from here
        // on.
        if (!mkdtemp(m_root.data())) std::abort();
        stage::Files::setWritableFolder(path("writable"));
        stage::Files::setPrivateFolder(path("private"));
    }

    ~TempFolders() {
        stage::Files::setPackageFolder(m_previousPackage);
        stage::Files::setWritableFolder(m_previousWritable);
        stage::Files::setPrivateFolder(m_previousPrivate);
        // With an error code, remove_all reports a failure instead of throwing, which a destructor
        // must not do; the failure is ignored.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    std::string path(const std::string& name) const { return m_root + '/' + name; }

    // Stands path("package") in for the built package.
    void useEmptyPackage() const { stage::Files::setPackageFolder(path("package")); }

private:
    std::string m_root;
    // Member initialisers run before the constructor's body, so these three hold the folders as
    // they were before it changes them.
    std::string m_previousPackage = stage::Files::packageFolder();
    std::string m_previousWritable = stage::Files::writableFolder();
    std::string m_previousPrivate = stage::Files::privateFolder();
};
