// Finding the word processor's environment files, which are compound files.
#pragma once

#include <string>

#include "styleimage/server/lookup/folder_library.h"

namespace styleimage::server {

// Each answers an empty path when the folder is not known.

std::wstring UserEnvFilePath();
std::wstring InitTablePath();
/// For writing, the file's folder is created first.
std::wstring SuspendEnvFilePath(bool forWriting);

/// Looks in the backup folder for the environment file of the newest older version.
bool FindOldEnvFile(CFolderLibrary& folders, std::wstring& path);

/// Whether the path names something that exists and is no folder.
bool IsPlainFile(const wchar_t* path);
bool IsInTempFolder(const wchar_t* path);
/// With its closing backslash; empty when the system names none.
std::wstring TempFolderPath();

}  // namespace styleimage::server
