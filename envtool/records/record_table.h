// The word processor keeps its settings in numbered records. This table says where and how each is stored
// and what its items are called; an item's number is its position in the list.
#pragma once

#include <span>
#include <string_view>

namespace envtool {

enum class SettingRecord {
    Common,
    Draft,
    Image,
    Print,
    Preview,
    Grid,
    DrawGrid,
    Operation,
    Files,
    Dialog100,
    Dialog101,
    Dialog102,
    Dialog102Again,
    Outline,
    MultiView,
};

enum class RecordKind {
    NumberedValues = 1,  ///< Registry values, named by item number.
    NamedValues,         ///< Registry values, named from the list.
    NumberedItems,       ///< One serialised array, keyed by item number.
    NamedItems,          ///< One serialised array, keyed from the list.
};

/// The key in which a record's own key lies.
enum class RecordArea { User = 1, Dialog = 3, Dialog2 = 4, Setup = 5 };

inline constexpr unsigned kRecordUserOnly = 0x1;  ///< The machine's settings play no part.
inline constexpr unsigned kRecordOptional = 0x2;  ///< Opens for reading even without a key.

struct RecordDescriptor {
    RecordKind kind;
    RecordArea area;
    const char* key;
    std::span<const char* const> itemNames;
    unsigned flags;

    constexpr bool Has(unsigned flag) const { return (flags & flag) != 0; }
};

namespace detail {

// The spellings are those of the stored settings.
inline constexpr const char* kCommonItems[] = {
    "ScreenType",  "VScrollBar",    "HScrollBar",       "ReturnMark",      "EditMark",
    "FullScreen",  "CharAttribute", "TabSpace",         "KeisenType",      "PickOutContents",
    "SheetTabPos", "SheetTab",      "EditMarkType",     "CFrameHighlight", "ZoomSpecial",
    "Zoom",        "BackColor",     "BackColorType",    "CharColor",       "CharColorType",
    "HRuler",      "RulerUnit",     "CommentLine",      "PageDivide",      "LineAttribute",
    "LineNumber",  "BetweenLine",   "BetweenLineColor", "LinePitch",       "LinePitchUnit",
    "FigureMark",  "RankTree",      "BetweenLineType"};
inline constexpr const char* kDraftItems[] = {
    "ZoomSpecial",   "Zoom",       "BackColor",   "BackColorType",    "CharColor",
    "CharColorType", "HRuler",     "RulerUnit",   "CommentLine",      "PageDivide",
    "LineAttribute", "LineNumber", "BetweenLine", "BetweenLineColor", "LinePitch",
    "LinePitchUnit", "FigureMark", "RankTree",    "BetweenLineType"};
inline constexpr const char* kImageItems[] = {"Zoom",
                                              "ZoomSpecial",
                                              "BackColor",
                                              "BackColorType",
                                              "CharColor",
                                              "CharColorType",
                                              "MultiPageNumber",
                                              "OLEFrame",
                                              "OLEFrameLine",
                                              "ActivateOLEFrame",
                                              "AtlasFrame",
                                              "HRuler",
                                              "VRuler",
                                              "RulerUnit",
                                              "MarginArea",
                                              "MarginLine",
                                              "MarginLinePattern",
                                              "MarginLineColor",
                                              "BetweenLine",
                                              "BetweenLineColor",
                                              "DoubleLeaf",
                                              "LineAttribute",
                                              "BetweenLineType",
                                              "PageBreakArea",
                                              "PaperCenterAlign"};
inline constexpr const char* kPrintItems[] = {
    "Zoom", "ZoomSpecial", "MultiPageNumber", "HRuler", "VRuler", "RulerUnit", "Page", "PaperCenterAlign"};
inline constexpr const char* kPreviewItems[] = {"Zoom", "ZoomSpecial", "Page"};
inline constexpr const char* kGridItems[] = {"Display",      "Pattern",     "Color",         "Unit",
                                             "VInterval",    "HInterval",   "LCVInterval",   "LCHInterval",
                                             "VSnapDivide",  "HSnapDivide", "LCVSnapDivide", "LCHSnapDivide",
                                             "AdjustMargin", "SnapMode",    "IsAdjustMargin"};
inline constexpr const char* kOperationItems[] = {"DisplayCharInfomation",
                                                  "DisplayFunctionKey",
                                                  "ScreenReadability",
                                                  "FinalView",
                                                  "FinalViewTBXDisp",
                                                  "ViewType",
                                                  "OutlineViewType",
                                                  "MultiViewViewType",
                                                  "ThinkingBar"};
inline constexpr const char* kFilesItems[] = {"Album",       "PageStyle",  "ParagraphStyle", "Calculation",
                                              "PrintStyle",  "TableStyle", "Menu",           "ToolBox",
                                              "SystemMacro", "Key"};
inline constexpr const char* kOutlineItems[] = {
    "ZoomSpecial", "Zoom",   "BackColor",   "BackColorType",    "CharColor",  "CharColorType",
    "HRuler",      "VRuler", "BetweenLine", "BetweenLineColor", "FigureMark", "BetweenLineType",
    "ViewLevel"};
inline constexpr const char* kMultiViewItems[] = {
    "ZoomSpecial",      "Zoom",       "BackColor",       "BackColorType", "CharColor",
    "CharColorType",    "HRuler",     "PageDivide",      "VRuler",        "BetweenLine",
    "BetweenLineColor", "FigureMark", "BetweenLineType", "DisplayLine"};

inline constexpr RecordDescriptor kRecordTable[] = {
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Common", kCommonItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Draft", kDraftItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Image", kImageItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Print", kPrintItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Preview", kPreviewItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Grid", kGridItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\DrawGrid", kGridItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\General\\Operation", kOperationItems,
     kRecordUserOnly},
    {RecordKind::NamedItems, RecordArea::User, "System\\General\\File", kFilesItems, kRecordUserOnly},
    {RecordKind::NumberedValues, RecordArea::Dialog2, "100", {}, kRecordUserOnly},
    {RecordKind::NumberedValues, RecordArea::Dialog2, "101", {}, kRecordUserOnly},
    {RecordKind::NumberedValues, RecordArea::Dialog2, "102", {}, kRecordUserOnly},
    {RecordKind::NumberedValues, RecordArea::Dialog2, "102", {}, kRecordUserOnly},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\Outline", kOutlineItems, 0},
    {RecordKind::NamedItems, RecordArea::User, "System\\Pane\\MultiView", kMultiViewItems, 0},
};

}  // namespace detail

inline constexpr std::size_t kRecordCount = std::size(detail::kRecordTable);
static_assert(kRecordCount == static_cast<std::size_t>(SettingRecord::MultiView) + 1);

constexpr const RecordDescriptor& DescriptorOf(SettingRecord record) {
    return detail::kRecordTable[static_cast<std::size_t>(record)];
}

/// An item of a record, given by name. A name that the record lacks does not compile.
struct SettingItem {
    consteval SettingItem(SettingRecord of, std::string_view name) : record(of) {
        const auto names = DescriptorOf(of).itemNames;
        while (names[number] != name) ++number;
    }

    SettingRecord record;
    int number = 0;
};

}  // namespace envtool
