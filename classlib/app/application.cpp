/*
 * Keeps track of the one application object and carries it through its life. The constructor makes
 * it the current application and the last command target, and the destructor clears both. Main and
 * DllMain store the instance handle before InitInstance can run; Main then runs the whole thread
 * life, while DllMain only calls the first and last steps, without a message loop.
 */
#include "classlib/app/application.h"

#include "classlib/exception.h"
#include "classlib/ui/window.h"

namespace classlib {
namespace {

constexpr char kRecentFileSection[] = "Recent File List";

CWinApp* currentApp = nullptr;

}  // namespace

CWinApp::CWinApp(const char* name) : name_(name) {
    lastCommandTarget = currentApp = this;
}

CWinApp::~CWinApp() {
    lastCommandTarget = currentApp = nullptr;
}

CWinApp* CWinApp::Current() {
    return currentApp;
}

int CWinApp::Main(HINSTANCE instance, const char* commandLine) {
    instance_ = instance;
    commandLine_ = commandLine;
    // A missing drive or file is the program's business; the system must not put up a box for it.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    return Live();
}

BOOL CWinApp::DllMain(HINSTANCE instance, DWORD reason) {
    instance_ = instance;
    // No exception may escape into the system's loader, so one becomes FALSE, which on attaching
    // makes the load fail.
    return CatchAll(FALSE, [&] {
        if (reason == DLL_PROCESS_DETACH) ExitInstance();
        return reason == DLL_PROCESS_ATTACH ? InitInstance() : TRUE;
    });
}

void CWinApp::CloseMainWindow() const {
    // Works from the stored handle and posts instead of sending, so a caller on another thread
    // neither touches the window object nor waits for it.
    if (const HWND window = mainWindowHandle(); IsWindow(window)) PostMessageW(window, WM_CLOSE, 0, 0);
}

void CWinApp::OnHelp() {
    if (!mainWindow()) return;
    HELPINFO request{};
    request.cbSize = sizeof request;
    request.iContextType = HELPINFO_WINDOW;
    request.hItemHandle = mainWindow()->handle();
    SendMessageW(mainWindow()->handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

void CWinApp::LoadStdProfileSettings(int recentFileCount) {
    // The application needs a name here, since a string cannot be built from the constructor's
    // default of null.
    const std::string profile = std::string(name_) + ".INI";
    for (int number = 1; number <= recentFileCount; ++number) {
        const std::string entry = "File" + std::to_string(number);
        char path[MAX_PATH];
        if (GetPrivateProfileStringA(kRecentFileSection, entry.c_str(), "", path, MAX_PATH, profile.c_str()))
            recentFiles_.emplace_back(path);
    }
}

}  // namespace classlib
