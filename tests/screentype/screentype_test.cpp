// These tests run the built tool, work its dialog from outside and look at the real registry afterwards.
#include <gtest/gtest.h>

#include "classlib/registry_key.h"
#include "screentype/resources/resource_ids.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_text.h"

namespace {

using classlib::CRegKey;
using test::Eventually;
using test::WindowText;

constexpr wchar_t kVersionKey[] = LR"(Software\Corvantics\Rivo\26.0)";
constexpr wchar_t kGeneralKey[] = LR"(Software\Corvantics\Rivo\26.0\USER\System\General)";
constexpr wchar_t kToolKey[] = LR"(Software\Corvantics\Rivo\26.0\BC)";
constexpr wchar_t kFolderKey[] = LR"(Software\Corvantics\Common\SETUP\Folder)";
constexpr wchar_t kCaption[] = L"リヴォ2026 画面タイプ切替ツール";
constexpr std::optional<DWORD> kAbsent;

std::optional<DWORD> UserValue(const wchar_t* key, const wchar_t* name) {
    return CRegKey::Open(HKEY_CURRENT_USER, key).ReadDword(name);
}

void ClearSettings() {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) RegDeleteTreeW(root, LR"(Software\Corvantics)");
}

classlib::UniqueHandle QuitEventOfIdleProgram() {
    return classlib::UniqueHandle{OpenEventW(EVENT_MODIFY_STATE, FALSE, L"idle_program.quit")};
}

/// Strikes a key of the keyboard itself.
void Type(BYTE key) {
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

/// One run of the tool.
class Tool {
public:
    Tool() : window_(AwaitWindowOtherThan(nullptr)) {}

    HWND window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    bool IsChecked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    void Click(int id) const {
        constexpr LPARAM kInside = MAKELPARAM(6, 6);
        PostMessageW(Item(id), WM_LBUTTONDOWN, MK_LBUTTON, kInside);
        PostMessageW(Item(id), WM_LBUTTONUP, 0, kInside);
    }
    void Press(UINT key) const { PostMessageW(Focus(), WM_KEYDOWN, key, 1); }
    void PressAlt(wchar_t letter) const { PostMessageW(Focus(), WM_SYSCHAR, letter, KF_ALTDOWN << 16); }

    HWND Focus() const {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &thread);
        return thread.hwndFocus ? thread.hwndFocus : window_;
    }

    HWND AwaitWindowOtherThan(HWND known) const {
        HWND found = nullptr;
        EXPECT_TRUE(Eventually([&] {
            while ((found = FindWindowExW(nullptr, found, L"#32770", kCaption))) {
                DWORD owner = 0;
                GetWindowThreadProcessId(found, &owner);
                if (owner == process_.id() && found != known && IsWindowVisible(found)) return true;
            }
            return false;
        }));
        return found;
    }

    bool Ends() const { return process_.Wait() == 0; }

private:
    test::ChildProcess process_{test::BuiltFile("RIVO26BC.EXE")};
    HWND window_;
};

class ScreenType : public testing::Test {
protected:
    ScreenType() { ClearSettings(); }
    ~ScreenType() override { ClearSettings(); }

    /// Notes the install folder without a terminator, as a careless setup program might.
    void Install(const std::wstring& ending) {
        const std::wstring path = folder.path().native() + ending;
        classlib::UniqueKey key;
        RegCreateKeyW(HKEY_LOCAL_MACHINE, kFolderKey, key.put());
        RegSetValueExW(key.get(), L"RIVO26", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                       path.size() * sizeof(wchar_t));
        std::filesystem::copy_file(test::BuiltFile("idle_program.exe"), folder / "rivo26.exe");
    }

    test::TempFolder folder;
};

TEST_F(ScreenType, ShowsTheStoredTypeAndWritesTheChosenOne) {
    const struct {
        const char* name;
        HKEY root;
        std::optional<DWORD> stored;
        bool showsOriginal, showsMenu;
        std::vector<int> clicks;
        DWORD written;
        std::optional<DWORD> changeNoted;
    } cases[] = {
        {"kept as it is", HKEY_CURRENT_USER, 0x111, true, true, {}, 0x11, kAbsent},
        {"only the menu changes", HKEY_CURRENT_USER, 1, true, false, {IDC_CLASSIC_MENU}, 0x11, kAbsent},
        {"classic to original",
         HKEY_CURRENT_USER,
         0x10,
         false,
         true,
         {IDC_ORIGINAL_TYPE, IDC_CLASSIC_MENU},
         1,
         1},
        {"classic ignores the box",
         HKEY_CURRENT_USER,
         1,
         true,
         false,
         {IDC_CLASSIC_MENU, IDC_CLASSIC_TYPE},
         0,
         1},
        {"the machine's setting", HKEY_LOCAL_MACHINE, 0x10, false, true, {}, 0x10, 1},
        {"an empty user key hides the machine's", HKEY_CURRENT_USER, kAbsent, true, false, {}, 1, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ClearSettings();
        CRegKey::Create(HKEY_LOCAL_MACHINE, kGeneralKey).WriteDword(L"NewTypeMode", 0);
        const CRegKey key = CRegKey::Create(row.root, kGeneralKey);
        if (row.stored) key.WriteDword(L"NewTypeMode", *row.stored);

        const Tool tool;
        EXPECT_EQ(tool.IsChecked(IDC_ORIGINAL_TYPE), row.showsOriginal);
        EXPECT_EQ(tool.IsChecked(IDC_CLASSIC_TYPE), !row.showsOriginal);
        EXPECT_EQ(tool.IsChecked(IDC_CLASSIC_MENU), row.showsMenu);
        EXPECT_EQ(IsWindowEnabled(tool.Item(IDC_CLASSIC_MENU)), row.showsOriginal);
        for (int id : row.clicks) tool.Click(id);
        tool.Click(IDOK);
        ASSERT_TRUE(tool.Ends());
        EXPECT_EQ(UserValue(kGeneralKey, L"NewTypeMode"), row.written);
        EXPECT_EQ(UserValue(kVersionKey, L"CheckChangeBootType"), row.changeNoted);
        EXPECT_EQ(UserValue(kToolKey, L"STATUS"), 0u);
    }
}

TEST_F(ScreenType, IsWorkedByKeysAndStartsTheWordProcessor) {
    Install(L"\\");
    const Tool tool;
    EXPECT_EQ(WindowText(tool.Item(IDC_ORIGINAL_NOTE)), L"リヴォ2026 の新しい画面です。");
    EXPECT_EQ(WindowText(tool.Item(IDC_LAUNCH)), L"切り替え後に リヴォ2026 を起動する(&G)");
    tool.PressAlt(L'c');
    ASSERT_TRUE(Eventually([&] { return !IsWindowEnabled(tool.Item(IDC_CLASSIC_MENU)); }));
    tool.PressAlt(L'g');
    ASSERT_TRUE(Eventually([&] { return tool.IsChecked(IDC_LAUNCH); }));
    tool.Press(VK_RETURN);
    ASSERT_TRUE(tool.Ends());
    EXPECT_EQ(UserValue(kGeneralKey, L"NewTypeMode"), 0u);
    EXPECT_EQ(UserValue(kToolKey, L"STATUS"), 1u);
    EXPECT_TRUE(Eventually([] { return SetEvent(QuitEventOfIdleProgram().get()); }));
    EXPECT_TRUE(Eventually([&] { return DeleteFileW((folder / "rivo26.exe").c_str()); }));

    EXPECT_TRUE(Tool().IsChecked(IDC_LAUNCH));
}

TEST_F(ScreenType, CancelWritesNothingButThatHelpWasShown) {
    const struct {
        const char* name;
        bool hasHelpFile;
        void (*ask)(const Tool&);
    } cases[] = {
        {"no help file", false, [](const Tool& tool) { tool.Click(IDC_HELP_LINK); }},
        {"the link", true, [](const Tool& tool) { tool.Click(IDC_HELP_LINK); }},
        {"F1", true, [](const Tool&) { Type(VK_F1); }},
    };
    Install(L"");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RegDeleteTreeW(HKEY_CURRENT_USER, kVersionKey);
        if (row.hasHelpFile) test::WriteBytes(folder / "RIVO26BC.CHM", "no real help");
        const Tool tool;
        ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == tool.window(); }));
        row.ask(tool);
        Type(VK_ESCAPE);
        ASSERT_TRUE(tool.Ends());
        EXPECT_EQ(UserValue(kGeneralKey, L"DispBCCHM"), row.hasHelpFile ? 1 : kAbsent);
        EXPECT_EQ(UserValue(kGeneralKey, L"NewTypeMode"), kAbsent);
        EXPECT_EQ(UserValue(kToolKey, L"STATUS"), kAbsent);
    }
}

TEST_F(ScreenType, RefusesWhileTheWordProcessorRuns) {
    Install(L"");
    test::ChildProcess wordProcessor(folder / "rivo26.exe");
    ASSERT_TRUE(Eventually([] { return static_cast<bool>(QuitEventOfIdleProgram()); }));
    const Tool tool;
    tool.Click(IDOK);
    const HWND box = tool.AwaitWindowOtherThan(tool.window());
    EXPECT_EQ(test::MessageBoxText(box),
              L"リヴォ起動中は画面タイプ切り替えを実行できません。\nリヴォが常駐している場合は常駐を解除して"
              L"ください。");
    PostMessageW(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(box) && IsWindowEnabled(tool.window()); }));
    EXPECT_EQ(UserValue(kGeneralKey, L"NewTypeMode"), kAbsent);

    wordProcessor.Kill();
    tool.Click(IDOK);
    ASSERT_TRUE(tool.Ends());
    EXPECT_EQ(UserValue(kGeneralKey, L"NewTypeMode"), 1u);
}

TEST_F(ScreenType, FindsTheWordProcessorAnywhereInThePathOfALateModule) {
    constexpr int kModulesBefore = 70;  // The list of modules has to grow twice.
    const std::string program = test::ReadBytes(test::BuiltFile("idle_program.exe"));
    std::vector<classlib::UniqueModule> modules;
    for (int number = 0; number <= kModulesBefore; ++number) {
        const auto path =
            folder / (number < kModulesBefore ? std::to_string(number) + ".exe" : "Rivo26.exe.old\\last.exe");
        test::WriteBytes(path, program);
        ASSERT_TRUE(modules.emplace_back(LoadLibraryW(path.c_str())));
    }
    const Tool tool;
    tool.Click(IDOK);
    EXPECT_TRUE(tool.AwaitWindowOtherThan(tool.window()));
}

TEST_F(ScreenType, RunsOnceAtATimeButOutlivesAKilledInstance) {
    // Our handle keeps the mutex alive, so that the killed instance leaves it abandoned.
    const classlib::UniqueHandle mutex{
        CreateMutexW(nullptr, FALSE, L"com.corvantics.mutex.belrivo.26.0.BootChangeTool.running")};
    {
        const Tool first;
        const Tool second;
        EXPECT_EQ(test::MessageBoxText(second.window()), L"画面タイプ切り替えツールがすでに実行中です。");
        PostMessageW(second.window(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(second.Ends());
    }
    const Tool third;
    ASSERT_TRUE(third.Item(IDC_ORIGINAL_TYPE));
    third.Click(IDCANCEL);
    EXPECT_TRUE(third.Ends());
    EXPECT_FALSE(CRegKey::Open(HKEY_CURRENT_USER, kVersionKey));
}

}  // namespace
