// The installed word processor as seen from outside: its folder, its files and its process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace screentype {

std::optional<std::wstring> QueryInstallFolder();
bool IsExistingFile(const wchar_t* path);
/// The path of a file in the install folder. Nothing when it is not there.
std::optional<std::wstring> FindInstalledFile(std::wstring_view name);

/// Whether any process that we may look into has a module with the word processor's name in its path.
bool IsWordProcessorRunning();
/// Starts the word processor and does not wait for it.
bool LaunchWordProcessor();

}  // namespace screentype
