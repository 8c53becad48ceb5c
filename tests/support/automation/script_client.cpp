#include "tests/support/automation/script_client.h"

#include <gtest/gtest.h>

#include "classlib/owners.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

constexpr std::string_view kEndMarker = "end of script\n";

/// Serves one object under a class id and a programmatic id that no other test has.
class ServedClass final : IClassFactory {
public:
    explicit ServedClass(IUnknown& object)
        : object_(object), progId_("RivoTest.Server" + std::to_string(GetCurrentProcessId())) {
        CLSID id;
        CoCreateGuid(&id);
        wchar_t text[40];
        const DWORD size = StringFromGUID2(id, text, std::size(text)) * sizeof(wchar_t);
        const std::wstring key = std::wstring(progId_.begin(), progId_.end()) + L"\\CLSID";
        EXPECT_EQ(SHSetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, text, size), ERROR_SUCCESS);
        EXPECT_EQ(CoRegisterClassObject(id, this, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
    }
    ~ServedClass() {
        CoRevokeClassObject(cookie_);
        CoDisconnectObject(this, 0);
        CoDisconnectObject(&object_, 0);
        SHDeleteKeyA(HKEY_CLASSES_ROOT, progId_.c_str());
    }

    const std::string& ProgId() const { return progId_; }

private:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall AddRef() override { return 2; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall CreateInstance(IUnknown*, REFIID id, void** object) override {
        return object_.QueryInterface(id, object);
    }
    HRESULT __stdcall LockServer(BOOL) override { return S_OK; }

    IUnknown& object_;
    std::string progId_;
    DWORD cookie_ = 0;
};

/// Serves the script's calls until it ends.
void RunScriptHost(const std::filesystem::path& script, const std::filesystem::path& outputFile) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const classlib::UniqueHandle output{CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                    &inherited, CREATE_ALWAYS, 0, nullptr)};
    const ChildProcess host{L"cscript.exe", L"//nologo \"" + script.wstring() + L'"', output.get()};
    HANDLE process = host.handle();
    DWORD signalled;
    EXPECT_EQ(CoWaitForMultipleHandles(0, kPatienceMs, 1, &process, &signalled), S_OK);
}

}  // namespace

std::string RunScript(IUnknown& server, const std::string& script) {
    const ServedClass served{server};
    const TempFolder folder;
    // The host says nothing about a script error, so only the marker shows that the script got through.
    WriteBytes(folder / "client.vbs",
               "Sub Say(text)\n WScript.Echo text\nEnd Sub\nSet server = CreateObject(\"" + served.ProgId() +
                   "\")\n" + script + "\nSay \"end of script\"\n");
    RunScriptHost(folder / "client.vbs", folder / "output.txt");

    std::string output = ReadBytes(folder / "output.txt");
    std::erase(output, '\r');
    if (output.ends_with(kEndMarker)) return output.substr(0, output.size() - kEndMarker.size());
    ADD_FAILURE() << "the script stopped early, after printing:\n" << output;
    return output;
}

}  // namespace test
