// The folder that `cmake --install` makes has to hold all that the deliverables need, and they have to
// survive being stripped.
#include <gtest/gtest.h>

#include "screentype/texts.h"
#include "tests/support/registry_tree.h"
#include "tests/support/word_processor/image_target.h"
#include "tests/support/word_processor/installation.h"
#include "tests/support/word_processor/server_client.h"

namespace test {
namespace {

class Installed : public testing::Test {
protected:
    const std::filesystem::path folder = BuiltFile("installed");

private:
    // Away from the built DLLs, which the programs would otherwise find.
    const TempFolder empty_;
    const CurrentFolder elsewhere_{empty_.path()};
};

TEST_F(Installed, TheEnvironmentToolMakesABackup) {
    const Installation rivo;
    PutValue(HKEY_CURRENT_USER, LR"(Software\Corvantics\Rivo\25.0\USER\System\Document)", L"FFontSize",
             Dword(1050));
    EXPECT_EQ(ChildProcess(folder / "R26ENV.EXE", L"/s").Wait(), 0u);
    EXPECT_TRUE(std::filesystem::exists(rivo.dataFolder() / "Rivo" / "Backup" / "RIVO25.DAT"));
}

TEST_F(Installed, TheServerDeliversAnImageAndOutlivesAnEngineError) {
    const Installation rivo;
    ImageTarget target;
    ASSERT_TRUE(RegisterServer(folder / "R26VSKI.EXE"));
    ServerClient server;
    rivo.Spoil(L"Edit.140");
    server.SetTargetHwnd(target.handle());
    server.StartCreateAutoStyleImage(1, 2, 0);
    EXPECT_EQ(target.Take(1).at(0).Description()[0], L"blank, user 2");
}

TEST_F(Installed, TheSwitchingToolShowsItsDialog) {
    const Installation rivo;
    const ChildProcess tool(folder / "RIVO26BC.EXE");
    EXPECT_TRUE(Eventually([] {
        const HWND dialog = FindWindowW(nullptr, screentype::kCaption);
        return IsWindowVisible(dialog) && PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }));
    EXPECT_TRUE(tool.Wait());
}

TEST_F(Installed, TheCheckLibraryOffersItsExport) {
    const classlib::UniqueModule library{LoadLibraryW((folder / "RIVO26.DLL").c_str())};
    ASSERT_TRUE(library);
    EXPECT_TRUE(GetProcAddress(library.get(), MAKEINTRESOURCEA(10)));
}

}  // namespace
}  // namespace test
