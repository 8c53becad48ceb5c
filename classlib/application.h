// A program is one global object of a class derived from `CWinApp`. The class library's entry point finds it,
// hands it the command line and runs its life: `InitInstance`, the message loop when that answered TRUE,
// and `ExitInstance`, whose result is the exit code of the process.
#pragma once

#include "classlib/message_map.h"
#include "classlib/win32.h"

namespace classlib {

class CWnd;

/// The command that asks for help.
inline constexpr UINT kHelpCommand = 0xE146;

class CWinApp : public CMessageTarget {
public:
    explicit CWinApp(const char* name = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    /// The application object of this program or DLL, if it has one.
    static CWinApp* Current();

    int Main(HINSTANCE instance, const char* commandLine);
    /// The life of a DLL's application object: call it from DllMain.
    BOOL DllMain(HINSTANCE instance, DWORD reason);

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return exitCode_; }

    const char* name() const { return name_; }
    HINSTANCE instance() const { return instance_; }
    /// The text after the program's name.
    const char* commandLine() const { return commandLine_; }

    void SetMainWindow(CWnd* window) { mainWindow_ = window; }

    /// Handles the help command as F1 in the main window.
    void OnHelp();

private:
    void RunMessageLoop();

    const char* name_;
    HINSTANCE instance_ = nullptr;
    const char* commandLine_ = "";
    CWnd* mainWindow_ = nullptr;
    int exitCode_ = 0;
};

}  // namespace classlib
