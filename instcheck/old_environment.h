// The maker's products from before Windows Installer. Their setup program noted each installed file group and
// each product's folder in the registry; a version of their shared run time below 3 marks an old environment.
#pragma once

#include <optional>
#include <string>

#include "instcheck/messages.h"

namespace instcheck {

bool IsFileGroupSelected(const wchar_t* group);
/// The path of a file in the folder that the setup program noted under `folderValue`, when it exists.
std::optional<std::wstring> FindFileInSetupFolder(const wchar_t* folderValue, const wchar_t* fileName);
/// The same, when the file's group is installed too.
std::optional<std::wstring> IsProductFilePresent(const wchar_t* group, const wchar_t* folderValue,
                                                 const wchar_t* fileName);

/// True when installation may go on; otherwise it has shown why not.
bool CheckOldEnvironment(const Caller& caller);

}  // namespace instcheck
