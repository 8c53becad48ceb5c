#include "envtool/steps/path_expansion.h"

#include "classlib/system_text.h"
#include "engine/values/text/str_holder.h"
#include "syslayer/files/scratch_text.h"
#include "syslayer/folders/maker_folders.h"

namespace envtool {
namespace {

constexpr std::wstring_view kPlaceholder = L"%QVREGCORV%";
constexpr char kInstallFolderValue[] = "Corv";

bool Deliver(std::wstring_view text, wchar_t* out, DWORD capacity) {
    return syslayer::DeliverText<wchar_t>(text, out, capacity) < capacity;
}

}  // namespace

DWORD ExpandFilePath(wchar_t* out, DWORD capacity, const wchar_t* path) {
    if (ExpandCorvPlaceholder(out, capacity, path)) return std::wstring_view{out}.size();

    // The system may count characters where it stores bytes, so it gets room for two bytes each.
    char expanded[2 * MAX_PATH + 1] = {};
    const DWORD size =
        ExpandEnvironmentStringsA(classlib::ToSystemText(path).c_str(), expanded, sizeof expanded - 1);
    const bool fits = size != 0 && size <= MAX_PATH && std::string_view{expanded}.size() < MAX_PATH;
    return fits && Deliver(classlib::FromSystemText(expanded), out, capacity) ? size : 0;
}

bool ExpandCorvPlaceholder(wchar_t* out, DWORD capacity, const wchar_t* path) {
    const engine::CStrHolder text{path};
    if (FindInCountedString(*text.block, kPlaceholder.data(), 0) != 0) return false;
    char folder[MAX_PATH];
    if (FAILED(syslayer::ReadSetupFolderValue(kInstallFolderValue, folder, 0))) return false;
    return Deliver(classlib::FromSystemText(folder) + (path + kPlaceholder.size()), out, capacity);
}

int FindInCountedString(const engine::CountedString& string, const wchar_t* text, int start) {
    const std::size_t position = string.View().find(text, start);
    return position == std::wstring_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace envtool
