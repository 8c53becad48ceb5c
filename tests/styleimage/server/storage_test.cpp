#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "classlib/exception.h"
#include "styleimage/client/object_model_ids.h"
#include "styleimage/server/storage/auto_style_storage.h"
#include "styleimage/server/storage/whole_file.h"
#include "tests/support/com_apartment.h"
#include "tests/support/registry_tree.h"
#include "tests/support/word_processor/installation.h"
#include "tests/support/word_processor/stored_text.h"

namespace styleimage::server {
namespace {

namespace fs = std::filesystem;
using test::Installation;

const std::wstring kDialogs = L"Software\\Corvantics\\Rivo\\26.0\\USER\\Dialog2\\";
const std::wstring kAllDialogs[] = {L"298", L"299", L"300", L"308"};

/// The document of a new fake control, in this process.
client::CDocumentWrap NewDocument() {
    classlib::ComPtr<IDispatch> control;
    EXPECT_EQ(CoCreateInstance(kClsidRivoControl, nullptr, CLSCTX_INPROC, IID_IDispatch, control.put_void()),
              S_OK);
    classlib::UniqueVariant document;
    DISPPARAMS none{};
    control->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &document, nullptr, nullptr);
    return client::CDocumentWrap(document.pdispVal);
}

std::wstring RemainingDialogs() {
    std::wstring names;
    for (const std::wstring& dialog : kAllDialogs) {
        if (test::KeyExists(HKEY_CURRENT_USER, kDialogs + dialog)) names += dialog + L' ';
    }
    return names;
}

std::wstring SetsIn(const CEnvStorage& environment) {
    StoragePtr autoStyles;
    environment.OpenSubStorage(L"ATSTYL", autoStyles, false);
    return autoStyles ? test::ReadStoredText(*autoStyles, L"Sets") : L"none";
}

TEST(AutoStyles, ComeFromTheUserOrElseFromTheTable) {
    constexpr wchar_t kKept[] = L"298 299 300 308 ";
    constexpr wchar_t kReset[] = L"300 ";
    classlib::UniqueHandle lock;
    std::optional<test::FolderDllAway> folderDllAway;
    const struct {
        const char* name;
        std::function<void(const Installation&)> arrange;
        const wchar_t* sets;
        const wchar_t* dialogs;
    } cases[] = {
        {"the user has sets", [](auto&) {}, L"user", kKept},
        {"the file is read-only",
         [](auto& rivo) { SetFileAttributesW(rivo.userFile().c_str(), FILE_ATTRIBUTE_READONLY); }, L"user",
         kKept},
        {"the file has no sets", [](auto& rivo) { test::WriteEnvFile(rivo.userFile(), ""); }, L"table",
         kReset},
        {"the file is missing", [](auto& rivo) { fs::remove(rivo.userFile()); }, L"table", kReset},
        {"it is no compound file", [](auto& rivo) { test::WriteBytes(rivo.userFile(), "?"); }, L"table",
         kReset},
        {"the file is locked",
         [&](auto& rivo) {
             lock.reset(
                 CreateFileW(rivo.userFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
         },
         L"failure", kKept},
        {"the table is missing too",
         [](auto& rivo) { fs::remove(rivo.userFile()), fs::remove(rivo.table()); }, L"failure", kKept},
        {"the table has no sets",
         [](auto& rivo) { fs::remove(rivo.userFile()), test::WriteEnvFile(rivo.table(), ""); }, L"failure",
         kKept},
        // Nobody knows where the user's file is, so nothing may be done as if it were missing.
        {"the folder DLL is missing", [&](auto&) { folderDllAway.emplace(); }, L"none", kKept},
        {"no install folder is recorded",
         [](auto& rivo) {
             fs::remove(rivo.userFile()), SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\Corvantics");
         },
         L"failure", kKept},
    };
    const test::ComApartment com;
    for (const auto& [name, arrange, sets, dialogs] : cases) {
        SCOPED_TRACE(name);
        const Installation rivo;
        for (const std::wstring& dialog : kAllDialogs)
            test::PutValue(HKEY_CURRENT_USER, kDialogs + dialog + L"\\Page", L"1", test::Dword(1));
        arrange(rivo);
        const std::string userFile = test::ReadBytes(rivo.userFile());
        {
            CEnvStorage environment;
            CAutoStyleStorage autoStyles;
            const HRESULT attached = autoStyles.Attach(NewDocument(), environment);
            IStorage* const storage = autoStyles.storage();
            ASSERT_EQ(attached == S_OK, storage != nullptr);
            EXPECT_EQ(storage            ? test::ReadStoredText(*storage, L"Sets")
                      : FAILED(attached) ? L"failure"
                                         : L"none",
                      sets);
            EXPECT_EQ(rivo.Calls(L"Document."), storage ? L"Document.SetAutoStyleStorage()\n" : L"");
        }
        EXPECT_EQ(RemainingDialogs(), dialogs);
        EXPECT_EQ(test::ReadBytes(rivo.userFile()), userFile);
        EXPECT_TRUE(test::TempCopies().empty());
        lock.reset();
        folderDllAway.reset();
        SetFileAttributesW(rivo.userFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(EnvStorage, FindsTheNewestOlderFile) {
    const Installation rivo;
    const fs::path backup = rivo.dataFolder() / "Rivo" / "Backup";
    CEnvStorage environment;
    test::WriteEnvFile(backup / "Rivo13" / "RIVO13.ENV", "13");
    EXPECT_EQ(environment.OpenEnvironmentStorage(EnvOpenMode::ReadOnly, EnvFileKind::NewestOld), S_FALSE);
    for (const std::string version : {"14", "25"}) {
        test::WriteEnvFile(backup / ("Rivo" + version) / ("RIVO" + version + ".ENV"), version);
        EXPECT_EQ(environment.OpenEnvironmentStorage(EnvOpenMode::ReadOnly, EnvFileKind::NewestOld), S_OK);
        EXPECT_EQ(SetsIn(environment), std::wstring(version.begin(), version.end()));
        EXPECT_EQ(test::TempCopies().size(), 1u);
    }
}

TEST(EnvStorage, ChangesOnlyItsCopy) {
    const Installation rivo;
    const fs::path suspend = rivo.dataFolder() / "Rivo" / "Suspend";
    CEnvStorage environment;
    StreamPtr stream;
    EXPECT_TRUE(FAILED(environment.OpenEnvironmentStorage(EnvOpenMode::ReadOnly, EnvFileKind::Suspend)));
    EXPECT_EQ(environment.OpenOrCreateStream(L"Notes", stream), STG_E_FILENOTFOUND);
    EXPECT_FALSE(fs::exists(suspend));

    ASSERT_EQ(environment.OpenEnvironmentStorage(EnvOpenMode::ReadWrite, EnvFileKind::Suspend), S_OK);
    EXPECT_EQ(environment.OpenStreamReadOnly(L"Notes", stream), STG_E_FILENOTFOUND);
    EXPECT_EQ(environment.OpenOrCreateStream(L"Notes", stream), S_OK);
    EXPECT_EQ(environment.OpenStreamReadOnly(L"Notes", stream), S_OK);
    stream.reset();
    EXPECT_EQ(environment.DestroyElement(L"Notes"), S_OK);
    environment.Close();
    EXPECT_TRUE(fs::is_empty(suspend));
    EXPECT_TRUE(test::TempCopies().empty());
}

TEST(WholeFile, LeavesNothingOfAWriteThatFails) {
    const test::TempFolder folder;
    const fs::path file = folder / "STYLEYV.KRD";
    // The file is created, but these bytes cannot be read.
    constexpr SIZE_T kSize = 4096;
    void* const reserved = VirtualAlloc(nullptr, kSize, MEM_RESERVE, PAGE_NOACCESS);
    EXPECT_FALSE(classlib::CatchAll(false, [&] {
        WriteWholeFile(file.c_str(), {static_cast<const char*>(reserved), kSize});
        return true;
    }));
    VirtualFree(reserved, 0, MEM_RELEASE);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace styleimage::server
