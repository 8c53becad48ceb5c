// A program is one global object of a class derived from `CWinApp`. The class library's entry point finds it,
// hands it the command line and runs its life: `InitInstance`, the message loop when that answered TRUE,
// and `ExitInstance`, whose result is the exit code of the process.
#pragma once

#include "classlib/win32.h"

namespace classlib {

class CWinApp {
public:
    explicit CWinApp(const char* name = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    /// The program's application object; null in a DLL.
    static CWinApp* Current();

    int Main(HINSTANCE instance, const char* commandLine);

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return exitCode_; }

    const char* name() const { return name_; }
    HINSTANCE instance() const { return instance_; }
    /// The text after the program's name.
    const char* commandLine() const { return commandLine_; }

private:
    void RunMessageLoop();

    const char* name_;
    HINSTANCE instance_ = nullptr;
    const char* commandLine_ = "";
    int exitCode_ = 0;
};

}  // namespace classlib
