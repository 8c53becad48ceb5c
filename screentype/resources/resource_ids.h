// Macros, because the resource compiler reads them too.
#pragma once

#define IDD_SWITCH 102
#define IDI_TOOL 128
#define IDB_PICTURE_MASK 129
#define IDB_PICTURE 130

#define IDC_EYE_CATCH 1000
#define IDC_HEADING 1001
#define IDC_ORIGINAL_TYPE 1002
#define IDC_ORIGINAL_NOTE 1003
#define IDC_CLASSIC_MENU 1004
#define IDC_CLASSIC_TYPE 1005
#define IDC_HELP_LINK 1006
#define IDC_LAUNCH 1007
