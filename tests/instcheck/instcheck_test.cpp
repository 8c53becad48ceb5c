// These tests load the built library by ordinal, beside a real package, as the installer does.
#include <gtest/gtest.h>

#include "classlib/registry_key.h"
#include "classlib/scope_exit.h"
#include "instcheck/conditions.h"
#include "instcheck/versions.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/child_process.h"
#include "tests/support/private_registry.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_text.h"

namespace instcheck {
namespace {

namespace fs = std::filesystem;
using Boxes = std::vector<std::wstring>;

constexpr int kContinue = 6;
constexpr int kStop = 7;
constexpr int kFullUi = 5;
const std::wstring kNoPackage = L"MSI の情報が取得できませんでした。インストール環境を確認してください。";
const std::wstring kOldEnvironment =
    L"コルバンティクス製品の旧環境が見つかりました。\r\nこの環境にインストールすることはできません。";
const std::wstring kOldProduct =
    L"リヴォ7、リヴォ8 または Velamail 2.0 "
    L"が見つかりました。\r\nこれらがある環境にインストールすることはできません。";

Boxes shownBoxes;

LRESULT CALLBACK NoteAndCloseBox(int code, WPARAM wParam, LPARAM lParam) {
    if (const auto& handled = *reinterpret_cast<CWPRETSTRUCT*>(lParam); handled.message == WM_INITDIALOG) {
        shownBoxes.push_back(test::MessageBoxText(handled.hwnd));
        PostMessageW(handled.hwnd, WM_CLOSE, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class InstallCheck : public testing::Test {
protected:
    InstallCheck() {
        Place("RIVO26.DLL", "RIVO26.DLL");
        Place("trial_26.msi", "RIVO26.MSI");
        library.reset(LoadLibraryW((folder / "RIVO26.DLL").c_str()));
    }
    ~InstallCheck() override { UnhookWindowsHookEx(hook_); }

    void Place(const fs::path& built, const fs::path& name) {
        test::WriteBytes(folder / name, test::ReadBytes(test::BuiltFile(built)));
    }

    void Expect(int answer, const Boxes& boxes, int uiLevel = kFullUi) {
        const auto check =
            classlib::FindExport<int __stdcall(int, HWND)>(library.get(), MAKEINTRESOURCEA(10));
        ASSERT_TRUE(check);
        shownBoxes.clear();
        EXPECT_EQ(check(uiLevel, nullptr), answer);
        EXPECT_EQ(shownBoxes, boxes);
    }

    static void NoteProduct(const wchar_t* group, DWORD selected, const wchar_t* value,
                            const std::wstring& path) {
        classlib::CRegKey::Create(HKEY_LOCAL_MACHINE,
                                  LR"(SOFTWARE\Corvantics\Common\SETUP\FileGroupSelection)")
            .WriteDword(group, selected);
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Corvantics\Common\SETUP\Folder)", value, REG_SZ,
                        path.c_str(), path.size() * sizeof(wchar_t));
    }

    test::TempFolder folder;
    classlib::UniqueModule library;

private:
    HHOOK hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, NoteAndCloseBox, nullptr, GetCurrentThreadId());
};

TEST_F(InstallCheck, StopsWithoutAReadablePackage) {
    EXPECT_FALSE(GetProcAddress(library.get(), "CheckInstallConditions@8"));
    Expect(kContinue, {});
    fs::resize_file(folder / "RIVO26.MSI", 700);
    Expect(kStop, {kNoPackage});
    fs::remove(folder / "RIVO26.MSI");
    const std::pair<int, bool> levels[] = {
        {2, false}, {0x102, false}, {0x43, false}, {3, true}, {0x44, true}};
    for (const auto& [level, shown] : levels) {
        SCOPED_TRACE(level);
        Expect(kStop, shown ? Boxes{kNoPackage} : Boxes{}, level);
    }
}

TEST_F(InstallCheck, StopsInAnOldEnvironment) {
    const test::PrivateRegistry registry;
    const std::wstring home = (folder / L"共有").native();
    NoteProduct(L"2700", 1, L"Qvlib32", home);
    test::WriteBytes(home + L"\\QVAPRUN.DLL", "no version");
    Expect(kContinue, {});
    Place("shared_runtime_3.dll", home + L"\\QVAPRUN.DLL");
    Expect(kContinue, {});
    Place("shared_runtime_2.dll", home + L"\\QVAPRUN.DLL");
    Expect(kStop, {kOldEnvironment});

    const wchar_t* const products[][3] = {{L"3000", L"Vazaduv7", L"RIVO.EXE"},
                                          {L"5500", L"Ruvoduz8", L"RIVO.EXE"},
                                          {L"5820", L"Internet", L"VELAMAIL.EXE"}};
    for (const auto& [group, value, file] : products) {
        SCOPED_TRACE(testing::PrintToString(value));
        NoteProduct(group, 1, value, (folder / value).native() + L"\\");
        Expect(kStop, {kOldEnvironment});
        test::WriteBytes(folder / value / file, "");
        Expect(kStop, {kOldProduct});
        NoteProduct(group, 0, value, folder / value);
    }

    fs::remove(folder / "RIVO26.MSI");
    Expect(kStop, {kNoPackage, kOldEnvironment});
    NoteProduct(L"2700", 1, L"Qvlib32", home + std::wstring(MAX_PATH - home.size(), L'\\'));
    Expect(kStop, {kNoPackage});
}

TEST_F(InstallCheck, StopsBesideAConflictingProduct) {
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"retail_26.msi", L"Rivo Retail"},
        {L"preview_0.msi", L"Rivo Preview"},
        {L"companion_0.msi", L"Companion"},
        {L"retail_27.msi", L""},
        {L"trial_26.msi", L""},
    };
    for (const auto& [package, conflict] : cases) {
        SCOPED_TRACE(testing::PrintToString(package));
        const std::wstring arguments = L" \"" + test::BuiltFile(package).native() + L"\" /qn";
        ASSERT_EQ(test::RunProgram("msiexec", L"/i" + arguments).exitCode, 0u);
        const classlib::ScopeExit uninstall([&] { test::RunProgram("msiexec", L"/x" + arguments); });
        if (conflict.empty()) {
            Expect(kContinue, {});
        } else {
            Expect(kStop, {conflict + L"がインストールされています。\r\n" + conflict +
                           L"を削除してから、Rivo Trialをインストールしてください。"});
        }
    }
}

// The trial is installed again over itself, beside a product of its own line: its own entry must not hide the
// other.
TEST_F(InstallCheck, SeesAConflictBesideTheProductItself) {
    std::vector<std::wstring> installed;
    const classlib::ScopeExit uninstall([&] {
        for (const auto& arguments : installed) test::RunProgram("msiexec", L"/x" + arguments);
    });
    for (const wchar_t* package : {L"trial_26.msi", L"retail_26.msi"}) {
        installed.push_back(L" \"" + test::BuiltFile(package).native() + L"\" /qn");
        ASSERT_EQ(test::RunProgram("msiexec", L"/i" + installed.back()).exitCode, 0u);
    }
    const std::wstring conflict = L"Rivo Retail";
    Expect(kStop, {conflict + L"がインストールされています。\r\n" + conflict +
                   L"を削除してから、Rivo Trialをインストールしてください。"});
}

TEST_F(InstallCheck, AnswersMinusOneAfterAnException) {
    constexpr int kNoUi = 2;
    int failures = 0;
    test::FailEachAllocation(
        [&] {
            const Verdict verdict = CheckConditions({library.get(), kNoUi, nullptr});
            if (static_cast<int>(verdict) == -1) classlib::ThrowMemoryException();
            EXPECT_EQ(verdict, Verdict::Continue);
        },
        [&] { ++failures; });
    EXPECT_GT(failures, 0);

    classlib::COleDispatchException described;
    described.description = L"its own message";
    shownBoxes.clear();
    ShowExceptionMessage({library.get(), kFullUi, nullptr}, &described);
    ShowExceptionMessage({library.get(), kFullUi, nullptr}, nullptr);
    EXPECT_EQ(shownBoxes, (Boxes{L"its own message", L"An unknown error has occurred."}));
}

TEST(Versions, PackAndCompareAsUnsignedNumbers) {
    const std::pair<const wchar_t*, std::uint32_t> cases[] = {
        {L"26", 0x1A000000}, {L"26.1", 0x1A010000}, {L"1.258.65539.9", 0x01020003},
        {L"version", 0},     {nullptr, 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseVersionString(text), number) << text;
    EXPECT_EQ(CompareVersionStrings(L"200.0.0", L"27"), 1);
    EXPECT_EQ(CompareVersionStrings(L"26.9", L"26.10"), -1);
}

}  // namespace
}  // namespace instcheck
