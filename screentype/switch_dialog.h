// The tool's one window. It is given the present choices and, when it ends with OK, holds the new ones;
// it writes nothing itself.
#pragma once

#include "classlib/ui/dialog.h"
#include "screentype/eye_catch.h"
#include "screentype/settings.h"

namespace screentype {

class CRivoBCDlg : public classlib::CDialog {
public:
    CRivoBCDlg(ScreenType type, bool launch);

    ScreenType type() const { return type_; }
    bool launch() const { return launch_; }
    bool helpShown() const { return helpShown_; }

private:
    std::span<const classlib::MessageEntry> MessageMap() const override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnOriginalType() { classicMenuBox_.Enable(true); }
    void OnClassicType() { classicMenuBox_.Enable(false); }
    void OnHelpLink() { ShowSwitchHelp(); }
    BOOL OnHelpInfo();
    void OnPaint();
    HICON OnQueryDragIcon() { return smallIcon_; }

    void BindControls();
    void ShowSwitchHelp();

    CEyeCatch eyeCatch_;
    classlib::CButton originalButton_;
    classlib::CStatic originalNote_;
    classlib::CButton classicMenuBox_;
    classlib::CButton classicButton_;
    classlib::CLinkCtrl helpLink_;
    classlib::CButton launchBox_;
    classlib::CButton okButton_;
    classlib::CButton cancelButton_;
    HICON largeIcon_;  // Both icons are shared, so the system owns them.
    HICON smallIcon_;

    ScreenType type_;
    bool launch_;
    bool helpShown_ = false;
};

}  // namespace screentype
