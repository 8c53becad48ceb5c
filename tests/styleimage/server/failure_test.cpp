/*
 * Makes a chosen call of the fixture's `rivo` go wrong and checks which images still arrive. A
 * typical case stalls the server, sets the fault, queues requests and lets FinishWords collect the
 * data words of the delivered images. Such a word holds the image number in its low half and the
 * kind in its high half, so 0x20003 is image 3 of kind 2.
 */
#include "tests/styleimage/server/served_test.h"
#include "tests/support/registry_tree.h"

namespace test {
namespace {

// The text may include the start of the arguments, as in `Control.4=false`, to pick one call among
// several of the same member.
struct SpoiledCall {
    const wchar_t* call;
    Fault fault = Fault::Raise;
};

using Failure = ServedTest;

TEST_F(Failure, AKindThatCannotBePreparedGivesNoImagesAndTheOthersGoOn) {
    const SpoiledCall cases[] = {
        {L"Control.1"},
        {L"Control.2", Fault::Empty},
        {L"Document.GetAccess"},
        {L"Document.OpenFile"},
        {L"View.46", Fault::Empty},
        {L"Document.FormatFieldText"},
        {L"Edit.9("},
        {L"Cursor.4="},
    };
    const TempFolder folder;
    server.SetFolderPath(folder.path());
    for (const auto& [call, fault] : cases) {
        Stall();
        rivo.Spoil(call, fault);
        // Asks for images 1 and 2 of kind 1, whose preparation is spoiled, so neither may arrive.
        // The request for kind 2 that follows must still deliver image 3.
        server.StartCreateAutoStyleImage(1, 2, 1);
        server.StartCreateAutoStyleImage(3, -1, 2);
        EXPECT_EQ(FinishWords(), DataWords{0x20003}) << testing::PrintToString(call);
    }
}

TEST_F(Failure, ARequestThatFailsCostsOnlyItsOwnImage) {
    const SpoiledCall cases[] = {
        {L"Control.Create"},
        {L"Control.Activate"},
        {L"Control.4=false"},
        {L"Edit.140"},
        {L"Document.GetStyles", Fault::Empty},
        {L"ParagraphStyle.14=1,本文2"},
        {L"Document.Refresh"},
        {L"Document.EnableUpdate(1)"},
        {L"Panes.2"},
        {L"Panes.2", Fault::Empty},
        {L"Image.QueryInterface"},
        {L"Image.GetBytes"},
    };
    for (const auto& [call, fault] : cases) {
        Stall();
        rivo.Spoil(call, fault);
        // The fault strikes the first of two images. 0x10001 is lost and 0x10002 must still
        // arrive.
        server.StartCreateAutoStyleImage(1, 2, 1);
        EXPECT_EQ(FinishWords(), DataWords{0x10002}) << testing::PrintToString(call);
    }
}

TEST_F(Failure, UpdateAndDrawingComeBackOn) {
    Stall();
    rivo.Spoil(L"Styles.4(大見出し");
    server.CreateAutoStyleImage(1, 0);
    EXPECT_EQ(FinishWords(), DataWords{});
    EXPECT_TRUE(
        rivo.Calls().ends_with(L"Styles.4(大見出し(ｵｰﾄｽﾀｲﾙ))\nDocument.EnableUpdate(1)\n"
                               L"Control.4=true,true\nControl.Deactivate(101)\n"));
}

TEST_F(Failure, AMissingDetailCostsNoImage) {
    const SpoiledCall cases[] = {
        {L"Document.GetAccess", Fault::Empty},
        {L"Access.CurrentAccessedBy"},
        {L"Document.GetStyleTarget", Fault::Empty},
        {L"Target.Style", Fault::Empty},
    };
    for (const auto& [call, fault] : cases) {
        Stall();
        rivo.Spoil(call, fault);
        server.CreateAutoStyleImage(1, 1);
        EXPECT_EQ(FinishWords(), DataWords{0x10001}) << testing::PrintToString(call);
        // The image arrives whether or not the fault occurred, so this makes sure that the spoiled
        // call was really reached.
        EXPECT_STREQ(rivo.script().faultyCall, L"");
    }
}

TEST_F(Failure, ATemplateThatCannotBeWrittenGivesNoImage) {
    const TempFolder folder;
    Stall();
    // The folder does not exist, so the template for kind 1 cannot be written. Image 2 of kind 0
    // still arrives, as the word 2.
    server.SetFolderPath(folder / "missing");
    server.StartCreateAutoStyleImage(1, -1, 1);
    server.StartCreateAutoStyleImage(2, -1, 0);
    EXPECT_EQ(FinishWords(), DataWords{2});
}

TEST_F(Failure, WithoutTheFolderDllTheControlKeepsItsOwnSetsAndTheUsersDialogsStay) {
    const std::wstring dialog = L"Software\\Corvantics\\Rivo\\26.0\\USER\\Dialog2\\298";
    PutValue(HKEY_CURRENT_USER, dialog + L"\\Page", L"1", Dword(1));
    const FolderDllAway away;
    server.CreateAutoStyleImage(4, 0);
    EXPECT_EQ(target.Take(1).at(0).Description()[0], L"blank, built-in 4");
    Finish();
    // Looked up after Finish, so that the whole run is covered.
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, dialog));
}

}  // namespace
}  // namespace test
