/*
 * Answers through Qt's file classes; a plain file at the path is no folder.
 */
#include "shell/ScriptingFileSystem.h"

#include <QDir>
#include <QFileInfo>

bool ScriptingFileSystem::FolderExists(const QString& path) const {
    return QFileInfo(path).isDir();
}

bool ScriptingFileSystem::CreateFolder(const QString& path) const { return QDir().mkpath(path); }
