// The DLL's application object and its one export, ordinal 10.
#include "classlib/app/application.h"
#include "instcheck/conditions.h"

namespace {

// Hosts the application object through which DllMain hands the module to the class library. The
// export takes the module handle from that object and returns the verdict as a plain number: -1, 6
// or 7.
class CSetupLibRivo : public classlib::CWinApp {
    BOOL InitInstance() override {
        CWinApp::InitInstance();
        return TRUE;
    }
};

CSetupLibRivo library;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    return library.DllMain(instance, reason);
}

extern "C" int __stdcall CheckInstallConditions(int uiLevel, HWND parent) noexcept {
    return static_cast<int>(instcheck::CheckConditions({library.instance(), uiLevel, parent}));
}
