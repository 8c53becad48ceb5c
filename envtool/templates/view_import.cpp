#include "envtool/templates/view_import.h"

#include <array>
#include <optional>

#include "envtool/records/setting_record.h"
#include "envtool/support/attempt.h"
#include "envtool/support/file_names.h"
#include "envtool/support/ini_text.h"
#include "syslayer/folders/folder_tree.h"

namespace envtool {
namespace {

using enum SettingRecord;

struct ViewRow {
    const char* section;
    const char* key;
    SettingItem item;
};

// The keys are spelled as the template maker wrote them. Where two feed one item, the later wins.
constexpr ViewRow kViewRows[] = {
    {"View", "ViewType", {Operation, "ViewType"}},
    {"View_OutLine", "ViewType", {Operation, "OutlineViewType"}},
    {"View_Common", "DisplayCharInformation", {Operation, "DisplayCharInfomation"}},
    {"View_Common", "DisplayFunctionKey", {Operation, "DisplayFunctionKey"}},
    {"View", "ThinkingBar", {Operation, "ThinkingBar"}},
    {"View_Common", "ScreenType", {Common, "ScreenType"}},
    {"View_Common", "VScrollBar", {Common, "VScrollBar"}},
    {"View_Common", "HScrollBar", {Common, "HScrollBar"}},
    {"View_Common", "FullScreen", {Common, "FullScreen"}},
    {"View_Common", "SheetTabPos", {Common, "SheetTabPos"}},
    {"View_Common", "SheetTab", {Common, "SheetTab"}},
    {"View_Common", "CharAttribute", {Common, "CharAttribute"}},
    {"View_Common", "KeisenType", {Common, "KeisenType"}},
    {"View_Common", "EditMarkType", {Common, "EditMarkType"}},
    {"View_Common", "ReturnMark", {Common, "ReturnMark"}},
    {"View_Common", "EditMark", {Common, "EditMark"}},
    {"View_Common", "TabSpace", {Common, "TabSpace"}},
    {"View_Common", "CFrameHilite", {Common, "CFrameHighlight"}},
    {"View_Draft", "PicoutContents", {Common, "PickOutContents"}},
    {"View_Draft", "ZoomSpecial", {Draft, "ZoomSpecial"}},
    {"View_Draft", "Zoom", {Draft, "Zoom"}},
    {"View_Draft", "HRuler", {Draft, "HRuler"}},
    {"View_Draft", "RulerUnit", {Draft, "RulerUnit"}},
    {"View_Draft", "LineAttribute", {Draft, "LineAttribute"}},
    {"View_Draft", "RankTree", {Draft, "RankTree"}},
    {"View_Draft", "PageDivide", {Draft, "PageDivide"}},
    {"View_Draft", "LineNumber", {Draft, "LineNumber"}},
    {"View_Draft", "LinePitch", {Draft, "LinePitch"}},
    {"View_Draft", "LinePitchUnit", {Draft, "LinePitchUnit"}},
    {"View_Draft", "BetweenLine", {Draft, "BetweenLine"}},
    {"View_Draft", "BetweenLineType", {Draft, "BetweenLineType"}},
    {"View_Draft", "BetweenLineColor", {Draft, "BetweenLineColor"}},
    {"View_Draft", "FigureMark", {Draft, "FigureMark"}},
    {"View_Draft", "CommentLine", {Draft, "CommentLine"}},
    {"View_Draft", "BackColorType", {Draft, "BackColorType"}},
    {"View_Draft", "BackColor", {Draft, "BackColor"}},
    {"View_Draft", "CharClorType", {Draft, "CharColorType"}},
    {"View_Draft", "CharColorType", {Draft, "CharColorType"}},
    {"View_Draft", "CharColor", {Draft, "CharColor"}},
    {"View_Image", "ZoomSpecial", {Image, "ZoomSpecial"}},
    {"View_Image", "Zoom", {Image, "Zoom"}},
    {"View_Image", "MultiPageNumber", {Image, "MultiPageNumber"}},
    {"View_Image", "HRuler", {Image, "HRuler"}},
    {"View_Image", "VRuler", {Image, "VRuler"}},
    {"View_Image", "RulerUnit", {Image, "RulerUnit"}},
    {"View_Image", "MarginArea", {Image, "MarginArea"}},
    {"View_Image", "DoubleLeaf", {Image, "DoubleLeaf"}},
    {"View_Image", "LineAttribute", {Image, "LineAttribute"}},
    {"View_Image", "MarginLine", {Image, "MarginLine"}},
    {"View_Image", "MarginLinePattern", {Image, "MarginLinePattern"}},
    {"View_Image", "MarginLineColor", {Image, "MarginLineColor"}},
    {"View_Image", "BetweenLine", {Image, "BetweenLine"}},
    {"View_Image", "BetweenLineType", {Image, "BetweenLineType"}},
    {"View_Image", "BetweenLineColor", {Image, "BetweenLineColor"}},
    {"View_Image", "OLEFrame", {Image, "OLEFrame"}},
    {"View_Image", "AtlasFrame", {Image, "AtlasFrame"}},
    {"View_Image", "BackColorType", {Image, "BackColorType"}},
    {"View_Image", "BackColor", {Image, "BackColor"}},
    {"View_Image", "CharColorType", {Image, "CharColorType"}},
    {"View_Image", "CharClorType", {Image, "CharColorType"}},
    {"View_Image", "CharColor", {Image, "CharColor"}},
    {"View_Image", "PageBreakArea", {Image, "PageBreakArea"}},
    {"View_Image", "PaperCenterAlign", {Image, "PaperCenterAlign"}},
    {"View_Print", "ZoomSpecial", {Print, "ZoomSpecial"}},
    {"View_Print", "Zoom", {Print, "Zoom"}},
    {"View_Print", "MultiPageNumber", {Print, "MultiPageNumber"}},
    {"View_Print", "HRuler", {Print, "HRuler"}},
    {"View_Print", "VRuler", {Print, "VRuler"}},
    {"View_Print", "RulerUnit", {Print, "RulerUnit"}},
    {"View_Print", "PaperCenterAlign", {Print, "PaperCenterAlign"}},
    {"View_OutLine", "ZoomSpecial", {Outline, "ZoomSpecial"}},
    {"View_OutLine", "Zoom", {Outline, "Zoom"}},
    {"View_OutLine", "BackColor", {Outline, "BackColor"}},
    {"View_OutLine", "BackColorType", {Outline, "BackColorType"}},
    {"View_OutLine", "CharColor", {Outline, "CharColor"}},
    {"View_OutLine", "CharColorType", {Outline, "CharColorType"}},
    {"View_OutLine", "HRuler", {Outline, "HRuler"}},
    {"View_OutLine", "BetweenLine", {Outline, "BetweenLine"}},
    {"View_OutLine", "BetweenLineType", {Outline, "BetweenLineType"}},
    {"View_OutLine", "BetweenLineColor", {Outline, "BetweenLineColor"}},
    {"View_OutLine", "ViewLevel", {Outline, "ViewLevel"}},
    {"View_MultiView", "BackColorType", {MultiView, "BackColorType"}},
    {"View_MultiView", "BackColor", {MultiView, "BackColor"}},
    {"View_MultiView", "CharColorType", {MultiView, "CharColorType"}},
    {"View_MultiView", "CharColor", {MultiView, "CharColor"}},
    {"View_MultiView", "ZoomSpecial", {MultiView, "ZoomSpecial"}},
    {"View_MultiView", "Zoom", {MultiView, "Zoom"}},
    {"View_MultiView", "PageDivide", {MultiView, "PageDivide"}},
    {"View_MultiView", "BetweenLine", {MultiView, "BetweenLine"}},
    {"View_MultiView", "BetweenLineType", {MultiView, "BetweenLineType"}},
    {"View_MultiView", "BetweenLineColor", {MultiView, "BetweenLineColor"}},
    {"View_MultiView", "FigureMark", {MultiView, "FigureMark"}},
};
static_assert(std::size(kViewRows) == 92);

constexpr ViewRow kProfessionalRows[] = {
    {"Professional", "Status", {Operation, "FinalView"}},
    {"Professional", "ToolBox", {Operation, "FinalViewTBXDisp"}},
};

/// Each record is opened at its first row, and all are written back at the end.
void ApplyRows(const std::string& file, std::span<const ViewRow> rows) {
    if (!PathExists(file)) return;
    std::array<std::optional<CSettingRecord>, kRecordCount> records;
    for (const auto& [section, key, item] : rows) {
        auto& record = records[static_cast<std::size_t>(item.record)];
        if (!record) record.emplace().OpenForRead(item.record);
        if (const auto number = ReadIniNumber(file, section, key)) record->SetInt(item.number, *number);
    }
}

}  // namespace

bool ApplyViewInf(const std::string& workFolder) {
    return Attempt([&] {
        ApplyRows(syslayer::JoinPath(workFolder, "view.inf"), kViewRows);
        ApplyRows(syslayer::JoinPath(workFolder, "professional.inf"), kProfessionalRows);
        return true;
    });
}

}  // namespace envtool
