/*
 * Runs the server as real processes and checks how it registers itself, when it begins to serve
 * and what makes it end. The Registration tests change the shared keys under HKEY_CLASSES_ROOT, on
 * which creating the server through COM depends. The Lifetime tests use the fixture's client,
 * image target and call log. They end the server by a release, the loss or clearing of its target,
 * or the end of the session, and mostly wait for exit code 0.
 */
#include "classlib/ole/guid_text.h"
#include "styleimage/client/object_model_ids.h"
#include "tests/styleimage/server/served_test.h"
#include "tests/support/com_apartment.h"
#include "tests/support/registry_tree.h"

namespace test {
namespace {

using Lifetime = ServedTest;

const std::wstring classId = classlib::GuidText(styleimage::kServerClassId);
const std::wstring classKey = L"CLSID\\" + classId;
const std::wstring interfaceKey = L"Interface\\" + classlib::GuidText(styleimage::kServerDispatchId);

void UnregisterServer() {
    // Results are ignored, since a key may already be gone.
    for (const std::wstring& key : {std::wstring(L"R26VSKI.Document"), classKey, interfaceKey})
        SHDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
}

/// Wine's marshaller of dispatch interfaces serves no id but that of IDispatch unless a type library says
/// that it is one. This writes such a library and points at it, and leaves naming the marshaller to the
/// server.
void DescribeDispatchInterface(const std::filesystem::path& file) {
    classlib::ComPtr<ICreateTypeLib2> library;
    classlib::ComPtr<ICreateTypeInfo> description;
    wchar_t name[] = L"Document";
    // A failed ASSERT returns from this helper only, not from the test, which therefore checks the
    // queried interface itself.
    ASSERT_EQ(CreateTypeLib2(SYS_WIN32, file.c_str(), library.put()), S_OK);
    ASSERT_EQ(library->CreateTypeInfo(name, TKIND_DISPATCH, description.put()), S_OK);
    ASSERT_EQ(description->SetGuid(styleimage::kServerDispatchId), S_OK);
    ASSERT_EQ(library->SaveAllChanges(), S_OK);
    PutValue(HKEY_CLASSES_ROOT, interfaceKey + L"\\TypeLib", L"", Text(classId));
    // The version must agree with the `1.0` in the path below, or the library would not be found.
    // The server's class id doubles as the id of the library.
    PutValue(HKEY_CLASSES_ROOT, interfaceKey + L"\\TypeLib", L"Version", Text(L"1.0"));
    PutValue(HKEY_CLASSES_ROOT, L"TypeLib\\" + classId + L"\\1.0\\0\\win32", L"", Text(file.native()));
}

TEST(Registration, NamesTheProgramAsTheServerOfItsProgrammaticId) {
    // Old keys are removed first, so that the values read below can only come from this run.
    UnregisterServer();
    ASSERT_TRUE(RegisterServer());

    EXPECT_EQ(GetValue(HKEY_CLASSES_ROOT, L"R26VSKI.Document", L""), Text(L"R26VSKI Document"));
    EXPECT_EQ(GetValue(HKEY_CLASSES_ROOT, L"R26VSKI.Document\\CLSID", L""), Text(classId));
    EXPECT_EQ(GetValue(HKEY_CLASSES_ROOT, classKey + L"\\ProgID", L""), Text(L"R26VSKI.Document"));
    // The quotes keep a path with spaces together as one program name.
    EXPECT_EQ(GetValue(HKEY_CLASSES_ROOT, classKey + L"\\LocalServer32", L""),
              Text(L'"' + BuiltFile("R26VSKI.EXE").native() + L'"'));
}

TEST(Registration, EndsWithAFailureWhenItCannotRegister) {
    UnregisterServer();
    // A key that is not kept can hold no key that is.
    HKEY transient = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, L"R26VSKI.Document", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &transient, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(transient);
    // Started without a switch, the program tries to register, cannot create the subkeys, and has
    // to end with a code other than 0.
    const std::optional<DWORD> exitCode = ChildProcess(BuiltFile("R26VSKI.EXE")).Wait();
    UnregisterServer();
    EXPECT_TRUE(exitCode.has_value() && *exitCode != 0);
    // Registers again, because later tests create the server through COM.
    ASSERT_TRUE(RegisterServer());
}

TEST(Registration, WaitsForAClientWhenStartedForAutomation) {
    // So that COM cannot start a second server while this one is not ready.
    UnregisterServer();
    const ChildProcess program(BuiltFile("R26VSKI.EXE"), L"/AUTOMATION");
    EXPECT_TRUE(Eventually([] { return !HiddenWindows("RIVOVSKI").empty(); }));
    // Wait gives no exit code while the process is still running, so this requires it to last at
    // least 300 ms without a client.
    EXPECT_FALSE(program.Wait(300));
    EXPECT_TRUE(HiddenWindows("R26VSKI").empty());

    // Declared before the object, so that COM is still initialised when the object is released.
    const test::ComApartment com;
    classlib::ComPtr<IDispatch> object;
    // The window may appear before the class can be created, so the creation is tried repeatedly.
    EXPECT_TRUE(Eventually([&] {
        return SUCCEEDED(CoCreateInstance(styleimage::kServerClassId, nullptr, CLSCTX_LOCAL_SERVER,
                                          IID_IDispatch, object.put_void()));
    }));
    EXPECT_EQ(HiddenWindows("R26VSKI").size(), 1u);
    // This was the one object, and letting it go must end the process with code 0.
    object.reset();
    EXPECT_EQ(program.Wait(), 0u);
}

TEST_F(Lifetime, EveryObjectHasAProcessOfItsOwn) {
    ServerClient second;
    EXPECT_NE(GetProcessId(second.process()), GetProcessId(server.process()));
    second.Release();
    EXPECT_EQ(second.WaitForExit(), 0u);

    // The first server must still deliver after the second has ended.
    server.CreateAutoStyleImage(1, 0);
    EXPECT_EQ(target.Take(1).size(), 1u);
}

TEST_F(Lifetime, AReleaseDuringAReplyEndsTheServerAfterThatReply) {
    Stall();
    server.StartCreateAutoStyleImage(1, 50, 0);
    // The server is held in a reply with 50 more images queued. It must neither exit nor
    // deactivate the control until the target resumes, and then it ends without working through
    // the queue.
    server.Release();
    EXPECT_FALSE(server.WaitForExit(500));
    EXPECT_EQ(rivo.Calls(L"Control.Deactivate"), L"");

    target.Resume();
    EXPECT_EQ(server.WaitForExit(), 0u);
    // None, unless the machine was too busy for the server to begin closing in the meantime.
    EXPECT_LT(target.Count(), 50u);
}

TEST_F(Lifetime, EndsWithoutRenderingWhenTheTargetGoesDuringWork) {
    Stall();
    server.StartCreateAutoStyleImage(1, 50, 0);
    target.Close();
    EXPECT_EQ(server.WaitForExit(), 0u);
    // A single selection is logged: with the target gone, the 50 queued images bring no further
    // one.
    EXPECT_EQ(rivo.Calls(L"Document.SelectAutoStyleSet"), L"Document.SelectAutoStyleSet(30583)\n");
}

TEST_F(Lifetime, TheWatchEndsAnIdleServerWhoseTargetHasGoneOrWasCleared) {
    ImageTarget otherTarget;
    ServerClient other;
    other.SetTargetHwnd(otherTarget.handle());
    // This server's target window still exists but is no longer set. Neither client releases its
    // object, so both servers have to notice by themselves that they have no target.
    other.SetTargetHwnd(0);
    target.Close();
    EXPECT_EQ(server.WaitForExit(), 0u);
    EXPECT_EQ(other.WaitForExit(), 0u);
}

TEST_F(Lifetime, TheEndOfTheSessionLeavesNoTemporaryCopy) {
    Stall();
    // Both messages are sent while the target still holds back a reply. TRUE says that the session
    // is really ending; the copies must disappear once the target resumes.
    SendMessageW(server.MainFrame(), WM_QUERYENDSESSION, 0, 0);
    SendMessageW(server.workFrame(), WM_ENDSESSION, TRUE, 0);
    target.Resume();
    EXPECT_TRUE(Eventually([] { return TempCopies().empty(); }));
}

TEST_F(Lifetime, AClientCanCallThroughTheDocumentsOwnInterface) {
    const TempFolder folder;
    // The query below needs this description to get a marshaller for the interface.
    DescribeDispatchInterface(folder / "server.tlb");
    const auto own = classlib::Query<IDispatch>(server.object(), styleimage::kServerDispatchId);
    // The keys go before the assertion, so a failed query does not leave them for other tests.
    SHDeleteKeyW(HKEY_CLASSES_ROOT, (interfaceKey + L"\\TypeLib").c_str());
    SHDeleteKeyW(HKEY_CLASSES_ROOT, (L"TypeLib\\" + classId).c_str());
    ASSERT_TRUE(own);

    wchar_t name[] = L"SetTargetHwnd";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    EXPECT_EQ(own->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 5);
}

TEST_F(Lifetime, AScriptCanBeTheClient) {
    const TempFolder folder;
    // The script spells setTargetHwnd in another case and passes the window handle as text, so the
    // server has to accept both. It then loops until the file `delivered` appears, which keeps its
    // object alive until the test has taken the reply.
    WriteBytes(folder / "client.vbs",
               "Set server = CreateObject(\"R26VSKI.Document\")\r\n"
               "folder = WScript.Arguments(0)\r\n"
               "server.SetFolderPath folder\r\n"
               "server.setTargetHwnd WScript.Arguments(1)\r\n"
               "server.CreateAutoStyleImage 5, 2\r\n"
               "Set files = CreateObject(\"Scripting.FileSystemObject\")\r\n"
               "Do Until files.FileExists(folder & \"\\delivered\") : Loop\r\n");
    const ChildProcess script("cscript.exe", L"//nologo \"" + (folder / "client.vbs").native() + L"\" \"" +
                                                 folder.path().native() + L"\" " +
                                                 std::to_wstring(target.handle()));
    const std::vector<Reply> replies = target.Take(1);
    // Written before the assertion, so that the script can finish even if no reply came.
    WriteBytes(folder / "delivered", "");

    ASSERT_EQ(replies.size(), 1u);
    // Image 5 of kind 2, as the script asked.
    EXPECT_EQ(replies[0].dataWord, 0x20005u);
    EXPECT_EQ(replies[0].Description()[0], L"across sideways, user 5");
    EXPECT_EQ(script.Wait(), 0u);
    // The script never releases the object explicitly; once it has ended, the sender's window and
    // the temporary copies must go.
    EXPECT_TRUE(Eventually([&] { return !IsWindow(replies[0].sender) && TempCopies().empty(); }));
}

}  // namespace
}  // namespace test
