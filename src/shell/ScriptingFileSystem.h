#pragma once

#include <QString>

// Our stand-in for the scripting file-system object: the folder calls that
// start-up needs, nothing more.
class ScriptingFileSystem {
public:
    bool FolderExists(const QString& path) const;
    // Creates the folder and any missing parents; false when it can't.
    bool CreateFolder(const QString& path) const;
};
