#include "tests/support/word_processor/installation.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>

#include "classlib/ole/guid_text.h"
#include "styleimage/client/object_model_ids.h"
#include "tests/support/registry_tree.h"
#include "tests/support/word_processor/stored_text.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::wstring ControlKey() {
    return L"CLSID\\" + classlib::GuidText(styleimage::kClsidRivoControl);
}

fs::path MakerDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
    return fs::path(folder) / "Corvantics";
}

}  // namespace

void WriteEnvFile(const fs::path& file, std::string_view setsName) {
    constexpr DWORD kNew = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
    fs::create_directories(file.parent_path());
    classlib::ComPtr<IStorage> root, autoStyles;
    classlib::ComPtr<IStream> sets;
    ASSERT_EQ(StgCreateDocfile(file.c_str(), kNew, 0, root.put()), S_OK);
    if (setsName.empty()) return;
    ASSERT_EQ(root->CreateStorage(L"ATSTYL", kNew, 0, 0, autoStyles.put()), S_OK);
    ASSERT_EQ(autoStyles->CreateStream(L"Sets", kNew, 0, 0, sets.put()), S_OK);
    ASSERT_EQ(sets->Write(setsName.data(), setsName.size(), nullptr), S_OK);
}

std::vector<fs::path> TempCopies() {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        if (entry.path().filename().native().starts_with(L"vsk")) copies.push_back(entry.path());
    }
    return copies;
}

FolderDllAway::FolderDllAway() : dll_(BuiltFile("Qvfolder.dll")), aside_(fs::path(dll_) += ".away") {
    fs::rename(dll_, aside_);
}

FolderDllAway::~FolderDllAway() {
    std::error_code ignored;
    fs::rename(aside_, dll_, ignored);
}

Installation::Installation()
    : dataFolder_(MakerDataFolder()),
      scriptMemory_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       sizeof(ControlScript), kControlScriptName)),
      script_(static_cast<ControlScript*>(MapViewOfFile(scriptMemory_.get(), FILE_MAP_WRITE, 0, 0, 0))) {
    // The memory outlives a test when the control has been loaded into this process.
    std::memset(static_cast<void*>(script_), 0, offsetof(ControlScript, record));
    const std::wstring serverKey = ControlKey() + L"\\InprocServer32";
    PutValue(HKEY_CLASSES_ROOT, serverKey, L"", Text(BuiltFile("fake_control.dll").native()));
    PutValue(HKEY_CLASSES_ROOT, serverKey, L"ThreadingModel", Text(L"Apartment"));
    PutValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Corvantics\\Common\\SETUP\\Folder", L"Rivo26",
             Text(installFolder_.path().native()));
    WriteEnvFile(table(), "table");
    WriteEnvFile(userFile(), "user");
    for (const fs::path& leftOver : TempCopies()) DeleteFileW(leftOver.c_str());
}

Installation::~Installation() {
    UnmapViewOfFile(script_);
    SHDeleteKeyW(HKEY_CLASSES_ROOT, ControlKey().c_str());
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        SHDeleteKeyW(root, L"Software\\Corvantics");
    std::error_code ignored;
    fs::remove_all(dataFolder_, ignored);
}

void Installation::SetUserName(const wchar_t* name) const {
    lstrcpynW(script_->userName, name, ControlScript::kTextRoom);
}

void Installation::Spoil(const wchar_t* call, Fault fault) const {
    script_->fault = fault;
    lstrcpynW(script_->faultyCall, call, ControlScript::kTextRoom);
}

std::wstring Installation::Calls(std::wstring_view prefix) const {
    std::wstring calls;
    for (const std::wstring& line : SplitLines({script_->record, script_->recordLength})) {
        if (line.starts_with(prefix)) calls += line + L'\n';
    }
    return calls;
}

}  // namespace test
