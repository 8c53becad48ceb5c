#include "envtool/templates/option_import.h"

#include <span>

#include "envtool/support/attempt.h"
#include "envtool/templates/ini_import.h"

namespace envtool {
namespace {

using enum ValueForm;

constexpr char kSection[] = "Option";
constexpr DWORD kShortIniText = 31;

constexpr IniSetting kPage101[] = {
    {"nKeyResponse"},           {"bStopLineEnd"},    {"bForbidFreeCursor"},    {"bReplaceInsert"},
    {"nInputReference"},        {"bInlineInput"},    {"bAutoChangeInputMode"}, {"nStartRange"},
    {"nExecutePosition"},       {"bKeyLineRanging"}, {"nRangingKeyOperation"}, {"nPasteKeyPosition"},
    {"bFreePosOverWrite"},      {"bMouseRanging"},   {"bFloatingCommand"},     {"bTabInsideKeisenCell"},
    {"bFrameSelectBehindChar"}, {"bSakuzuSelect"},   {"bLineFrame"},           {"bKsenCursorMoveMin"},
    {"bKsenCursorStopLineEnd"}, {"bSelCellInKsen"},  {"bDispFrameButton"},     {"nCursorOutOfScreen"},
    {"bInputHidePointer"},      {"bDispKeisenBtn"},  {"nCheckImageSize"},
};
static_assert(std::size(kPage101) == 27);

constexpr IniSetting kPage102[] = {
    {"bHyperLink"},
    {"bSpaceToIndent"},
    {"bSupplementPair"},
    {"bNumberToRenban"},
    {"bSucceedRenban"},
    {"bJWKeyAssignment"},
    {"nESCMenu"},
    {"bKeisenSize"},
    {"nKeisenSize"},
    {"nCursorInfoToolTip", Skipped},
    {"bRangingToolTip"},
    {"bBungoKeyAssignment"},
    {"nUndo"},
    {"bDenyHyperLinkJump", Skipped},
    {"bOperationHint"},
    {"bAutoCallTbx"},
    {"bCorrectSpace"},
    {"bCorrectSpaceAtEnd", Skipped},
    {"bConfirmDelNotes"},
    {"bCharSizingKey"},
    {"bStrongCursorLine"},
    {"bEditSymbolType", Skipped},
    {"bShortCutMenuByInsert"},
    {"bAddableSheet"},
    {"bEuroCapLarge"},
    {"bEuro2ndSmall"},
    {"bEuroWeekLarge"},
    {"bEuroMonthLarge"},
    {"bEuroCorrectCapsLock"},
    {"nHyperLinkBrowser"},
    {"nESCMenu2"},
    {"nF1KeyPreType"},
    {"bFKEYEditCharFrame"},
    {"bBookHeaderFooter"},
    {"bDialogKeyHint"},
    {"nIndentActionForRange"},
    {"bCross"},
    {"nCtrlSpaceAssign"},
    {"bCtrlTab"},
    {"bTTipDisp"},
    {"bModkeyList"},
    {"bDispFontName"},
    {"nChangeIndent"},
    {"bDraftCursorWidth"},
    {"bDispWarningMsg"},
    {"bLayoutFrameSize"},
};
static_assert(std::size(kPage102) == 46);

constexpr IniSetting kPage103[] = {
    {"bSaveBackup"},
    {"bAutoBackup"},
    {"bConfirmBackup"},
    {"nBackupIntervalTime"},
    {"nBackupWaitTime"},
    {"bAutoHeadline"},
    {"bFastLoad"},
    {"bFastSave"},
    {"bSaveOriginalFileType"},
    {"bLoadHistory"},
    {"nLoadHistory"},
    {"bDocumentFileFolder"},
    {"strDocumentFileFolder", WideText},
    {"nSaveType", Skipped},
    {"nGazouwakuSize"},
    {"bSyutaCheck"},
    {"bAutoFileName"},
    {"bCellText", Skipped},
    {"wRetCode", Skipped},
    {"sSaveDisp", Text},
    {"nAutoFileNameFrom"},
    {"strAutoFileNameStyle", WideText},
    {"sCurrentDirectory", Skipped},
    {"bCheckFile"},
    {"bCheckDirectory"},
    {"strDirectory", WideText},
    {"bSaveAsWordAuto"},
    {"bReadViewSetting"},
    {"bSaveRelatedDocInfo"},
};
static_assert(std::size(kPage103) == 29);

bool ApplyPage(const IniSection& source, const char* subPath, std::span<const IniSetting> settings) {
    return Attempt([&] {
        syslayer::CProfileKey page;
        OpenImportKey(page, subPath);
        int position = 0;
        for (const IniSetting& setting : settings)
            ImportIniSetting(source, setting, page, std::to_string(++position).c_str());
        return true;
    });
}

}  // namespace

bool ApplyOptionPage101(const std::string& file) {
    return ApplyPage({file, kSection}, "\\USER\\Dialog2\\101", kPage101);
}

bool ApplyOptionPage102(const std::string& file) {
    return ApplyPage({file, kSection, kShortIniText}, "\\USER\\Dialog2\\102", kPage102);
}

bool ApplyOptionPage103(const std::string& file) {
    return ApplyPage({file, kSection}, "\\USER\\Dialog2\\103", kPage103);
}

}  // namespace envtool
