/*
 * Publishes the server under a temporary class name, writes a script that creates it, and runs
 * that script in cscript with its output sent to a file. While the script runs, the calling thread
 * serves its COM calls. The file is then read back and checked for the end marker, which is cut
 * off.
 */
#include "tests/support/automation/script_client.h"

#include <gtest/gtest.h>

#include "classlib/owners.h"
#include "tests/support/child_process.h"
#include "tests/support/served_class.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

constexpr std::string_view kEndMarker = "end of script\n";

/// Serves the script's calls until it ends.
void RunScriptHost(const std::filesystem::path& script, const std::filesystem::path& outputFile) {
    // The script host writes through this very handle, so it has to be inheritable.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const classlib::UniqueHandle output{CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                    &inherited, CREATE_ALWAYS, 0, nullptr)};
    const ChildProcess host{L"cscript.exe", L"//nologo \"" + script.wstring() + L'"', output.get()};
    HANDLE process = host.handle();
    DWORD signalled;
    // The script's calls arrive on this thread, so the wait must let COM deliver them; a plain
    // wait would block both sides. After a timeout, the destructor of `host` kills the process.
    EXPECT_EQ(CoWaitForMultipleHandles(0, kPatienceMs, 1, &process, &signalled), S_OK);
}

}  // namespace

std::string RunScript(IUnknown& server, const std::string& script) {
    // The process id keeps tests that run side by side from claiming the same name.
    const ServedClass served{"RivoTest.Server" + std::to_string(GetCurrentProcessId()), server,
                             CLSCTX_LOCAL_SERVER};
    const TempFolder folder;
    // The host says nothing about a script error, so only the marker shows that the script got through.
    WriteBytes(folder / "client.vbs",
               "Sub Say(text)\n WScript.Echo text\nEnd Sub\nSet server = CreateObject(\"" + served.ProgId() +
                   "\")\n" + script + "\nSay \"end of script\"\n");
    RunScriptHost(folder / "client.vbs", folder / "output.txt");

    std::string output = ReadBytes(folder / "output.txt");
    // Echo ends its lines with CR LF, but the marker has only LF, so this must come before the
    // comparison.
    std::erase(output, '\r');
    if (output.ends_with(kEndMarker)) return output.substr(0, output.size() - kEndMarker.size());
    ADD_FAILURE() << "the script stopped early, after printing:\n" << output;
    return output;
}

}  // namespace test
