#include "classlib/application.h"

#include "classlib/exception.h"
#include "classlib/window.h"

namespace classlib {
namespace {

constexpr int kExitAfterException = -1;

CWinApp* currentApp = nullptr;

}  // namespace

CWinApp::CWinApp(const char* name) : name_(name) {
    currentApp = this;
}

CWinApp::~CWinApp() {
    currentApp = nullptr;
}

CWinApp* CWinApp::Current() {
    return currentApp;
}

int CWinApp::Main(HINSTANCE instance, const char* commandLine) {
    instance_ = instance;
    commandLine_ = commandLine;
    // A missing drive or file is the program's business; the system must not put up a box for it.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    return CatchAll(kExitAfterException, [this] {
        if (InitInstance()) RunMessageLoop();
        return ExitInstance();
    });
}

BOOL CWinApp::DllMain(HINSTANCE instance, DWORD reason) {
    instance_ = instance;
    return CatchAll(FALSE, [&] {
        if (reason == DLL_PROCESS_DETACH) ExitInstance();
        return reason == DLL_PROCESS_ATTACH ? InitInstance() : TRUE;
    });
}

void CWinApp::OnHelp() {
    if (!mainWindow_) return;
    HELPINFO request{};
    request.cbSize = sizeof request;
    request.iContextType = HELPINFO_WINDOW;
    request.hItemHandle = mainWindow_->handle();
    SendMessageW(mainWindow_->handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

void CWinApp::RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    exitCode_ = static_cast<int>(message.wParam);
}

}  // namespace classlib
