#include "styleimage/client/wrappers/editing_wraps.h"

namespace styleimage::client {
namespace {

constexpr DISPID kCursorMoveParagraphs = 75;
constexpr DISPID kCursorMoveToTop = 77;
constexpr DISPID kEditInsertText = 9;
constexpr DISPID kEditMethod140 = 140;

}  // namespace

std::int32_t CCursorWrap::MoveParagraphs(std::int32_t count) const {
    return CallForInt32(kCursorMoveParagraphs, {CTypedArg::Int32(count)});
}

std::int32_t CCursorWrap::MoveToTop() const {
    return CallForInt32(kCursorMoveToTop);
}

std::int32_t CEditWrap::InsertText(const wchar_t* text) const {
    return CallForInt32(kEditInsertText, {CTypedArg::String(text)});
}

std::int32_t CEditWrap::CallMethod140(std::int32_t value, bool first, bool second, bool third) const {
    return CallForInt32(kEditMethod140, {CTypedArg::Int32(value), CTypedArg::Boolean(first),
                                         CTypedArg::Boolean(second), CTypedArg::Boolean(third)});
}

}  // namespace styleimage::client
