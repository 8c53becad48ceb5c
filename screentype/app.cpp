// RIVO26BC reads the screen type, shows its dialog, and writes what the user chose. All of that happens in
// `InitInstance`, under a mutex that keeps a second instance out.
#include "classlib/app/application.h"
#include "classlib/named_mutex.h"
#include "classlib/scope_exit.h"
#include "screentype/switch_dialog.h"
#include "screentype/texts.h"
#include "screentype/word_processor.h"

#include <commctrl.h>

namespace screentype {
namespace {

// Carries the screen type from the registry through the dialog and back. The type and its source
// are read first, the mutex is taken next, and only its holder shows the dialog. The choices are
// stored after OK alone, while the note that help was shown is stored after either ending.
// InitInstance returns FALSE on every path, so the program ends without entering a message loop.
constexpr wchar_t kInstanceMutex[] = L"com.corvantics.mutex.belrivo.26.0.BootChangeTool.running";

class CRivoBCApp : public classlib::CWinApp {
    BOOL InitInstance() override {
        ScreenType type;
        const SettingSource source = ReadNewTypeMode(type);
        // Declared at this level, the mutex lives until InitInstance returns, and so covers the
        // dialog and the writes after it.
        std::optional<classlib::CMutex> mutex;
        if (!classlib::CatchAll(false, [&] { return mutex.emplace(kInstanceMutex), true; })) return FALSE;
        if (!mutex->TryLock()) {
            MessageBoxW(nullptr, kToolIsRunning, kCaption, MB_ICONWARNING);
            return FALSE;
        }
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        CWinApp::InitInstance();
        OfferSwitch(type, source);
        return FALSE;
    }

    void OfferSwitch(ScreenType present, SettingSource source) {
        bool launch = false;
        ReadLaunchAfterSwitch(launch);
        CRivoBCDlg dialog(present, launch);
        SetMainWindow(&dialog);
        // The main window pointer refers to a local dialog and must not outlive it. This guard is
        // declared after the dialog, so it runs first, also on the early return.
        const classlib::ScopeExit forgetDialog([this] { SetMainWindow(nullptr); });
        const bool confirmed = dialog.DoModal() == IDOK;

        if (dialog.helpShown()) WriteHelpShownFlag();
        if (!confirmed) return;
        WriteNewTypeMode(dialog.type());
        WriteLaunchAfterSwitch(dialog.launch());
        // The flag is also written when the setting did not come from the user's own key, even if
        // the type stays the same. A change of the classic menu alone does not set it.
        if (source != SettingSource::User || dialog.type().original != present.original)
            WriteCheckChangeBootType();
        if (dialog.launch()) LaunchWordProcessor();
    }

    std::span<const classlib::MessageEntry> MessageMap() const override {
        static constexpr classlib::MessageEntry kMap[] = {
            classlib::OnCommand<&CWinApp::OnHelp>(classlib::kHelpCommand),
        };
        return kMap;
    }
};

CRivoBCApp app;

}  // namespace
}  // namespace screentype
