/*
 * Shows the present screen type and copies the controls back into type_ and launch_ only when OK
 * is accepted. BindControls must run before a control is used, so OnInitDialog calls it right
 * after the base class. The help link and WM_HELP both end in ShowSwitchHelp, which records for
 * the application that help was shown.
 */
#include "screentype/switch_dialog.h"

#include <commctrl.h>

#include "classlib/ui/html_help.h"
#include "screentype/resources/resource_ids.h"
#include "screentype/texts.h"
#include "screentype/word_processor.h"

namespace screentype {
namespace {

constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

HICON LoadToolIcon(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TOOL), IMAGE_ICON,
                                         size, size, LR_SHARED | LR_VGACOLOR));
}

}  // namespace

CRivoBCDlg::CRivoBCDlg(ScreenType type, bool launch)
    : CDialog(IDD_SWITCH),
      largeIcon_(LoadToolIcon(kLargeIconSize)),
      smallIcon_(LoadToolIcon(kSmallIconSize)),
      type_(type),
      launch_(launch) {}

std::span<const classlib::MessageEntry> CRivoBCDlg::MessageMap() const {
    using namespace classlib;
    // The link control sends NM_CLICK for the mouse and NM_RETURN for the keyboard, so the same
    // handler is entered for both.
    static constexpr MessageEntry kMap[] = {
        OnMessage<&CRivoBCDlg::OnPaint>(WM_PAINT),
        OnMessage<&CRivoBCDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
        OnMessage<&CRivoBCDlg::OnHelpInfo>(WM_HELP),
        OnCommand<&CRivoBCDlg::OnClassicType>(IDC_CLASSIC_TYPE),
        OnCommand<&CRivoBCDlg::OnOriginalType>(IDC_ORIGINAL_TYPE),
        OnCommand<&CRivoBCDlg::OnOK>(IDOK),
        OnNotify<&CRivoBCDlg::OnHelpLink>(IDC_HELP_LINK, NM_CLICK),
        OnNotify<&CRivoBCDlg::OnHelpLink>(IDC_HELP_LINK, NM_RETURN),
    };
    return kMap;
}

void CRivoBCDlg::BindControls() {
    BindControl(IDC_EYE_CATCH, eyeCatch_);
    BindControl(IDC_ORIGINAL_TYPE, originalButton_);
    BindControl(IDC_ORIGINAL_NOTE, originalNote_);
    BindControl(IDC_CLASSIC_MENU, classicMenuBox_);
    BindControl(IDC_CLASSIC_TYPE, classicButton_);
    BindControl(IDC_HELP_LINK, helpLink_);
    BindControl(IDC_LAUNCH, launchBox_);
    BindControl(IDOK, okButton_);
    BindControl(IDCANCEL, cancelButton_);
}

BOOL CRivoBCDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BindControls();
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_));
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    SetText(kCaption);
    originalNote_.SetText(kOriginalNote);
    launchBox_.SetText(kLaunchLabel);
    eyeCatch_.SetBitmaps(IDB_PICTURE, IDB_PICTURE_MASK);

    originalButton_.SetCheck(type_.original);
    classicButton_.SetCheck(!type_.original);
    classicMenuBox_.SetCheck(type_.classicMenu);
    // The menu choice applies only within the original type, so the box starts in the state that
    // OnOriginalType or OnClassicType would give it.
    classicMenuBox_.Enable(type_.original);
    launchBox_.SetCheck(launch_);
    return TRUE;
}

void CRivoBCDlg::OnOK() {
    // The check is made at each press of OK. Returning without the base class's OnOK keeps the
    // dialog open and the members unchanged, so the user can close the word processor and press OK
    // again.
    if (IsWordProcessorRunning()) {
        MessageBoxW(handle(), kWordProcessorIsRunning, kCaption, MB_ICONWARNING);
        return;
    }
    type_.original = originalButton_.IsChecked();
    // With the classic type the box is disabled and the earlier menu choice is kept: a stored 0x11
    // becomes 0x10, not 0.
    if (type_.original) type_.classicMenu = classicMenuBox_.IsChecked();
    launch_ = launchBox_.IsChecked();
    CDialog::OnOK();
}

BOOL CRivoBCDlg::OnHelpInfo() {
    ShowSwitchHelp();
    return TRUE;
}

void CRivoBCDlg::ShowSwitchHelp() {
    const std::optional<std::wstring> file = FindInstalledFile(L"RIVO26BC.CHM");
    // Without the help file helpShown_ is not set, so a failed request alone does not make the
    // application write its flag.
    if (!file) return;
    classlib::ShowHtmlHelp(handle(), file->c_str(), classlib::HelpCommand::DisplayContents, 0);
    helpShown_ = true;
}

void CRivoBCDlg::OnPaint() {
    // Default handling begins its own paint, so it must be called before BeginPaint here, which
    // would validate the window and leave it nothing to draw. Only a minimized window draws the
    // icon itself.
    if (!IsIconic(handle())) {
        Default();
        return;
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle(), &paint);
    SendMessageW(handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(handle(), &client);
    // Adding 1 rounds the margin up: a client width of 37 and an icon of 32 give (37 - 32 + 1) / 2
    // = 3.
    DrawIcon(dc, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
             (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, largeIcon_);
    EndPaint(handle(), &paint);
}

}  // namespace screentype
