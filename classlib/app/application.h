// A program is one global object of a class derived from `CWinApp`. The class library's entry point finds it,
// hands it the command line and runs its life on the first thread; the result of `ExitInstance` is the exit
// code of the process.
#pragma once

#include <string>
#include <vector>

#include "classlib/app/thread.h"

namespace classlib {

/// The command that asks for help.
inline constexpr UINT kHelpCommand = 0xE146;

class CWinApp : public CWinThread {
public:
    explicit CWinApp(const char* name = nullptr);
    ~CWinApp() override;

    /// The application object of this program or DLL, if it has one.
    static CWinApp* Current();

    int Main(HINSTANCE instance, const char* commandLine);
    /// The life of a DLL's application object: call it from DllMain.
    BOOL DllMain(HINSTANCE instance, DWORD reason);

    const char* name() const { return name_; }
    HINSTANCE instance() const { return instance_; }
    /// The text after the program's name.
    const char* commandLine() const { return commandLine_; }
    const std::vector<std::string>& recentFiles() const { return recentFiles_; }

    /// Asks the main window, if there is one, to close, which ends the program. Any thread may call it.
    void CloseMainWindow() const;
    /// Handles the help command as F1 in the main window.
    void OnHelp();

protected:
    /// Reads the list of recently used files from the INI file that has the application's name.
    void LoadStdProfileSettings(int recentFileCount);

private:
    const char* name_;
    HINSTANCE instance_ = nullptr;
    const char* commandLine_ = "";
    std::vector<std::string> recentFiles_;
};

}  // namespace classlib
