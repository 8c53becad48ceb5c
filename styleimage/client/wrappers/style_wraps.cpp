#include "styleimage/client/wrappers/style_wraps.h"

#include "styleimage/client/invoke/invoke.h"

namespace styleimage::client {
namespace {

constexpr DISPID kDocStyleValue9 = 9;
constexpr DISPID kStylesFind = 4;
constexpr DISPID kStyleKind = 4;
constexpr DISPID kAssignStyleName = 14;
constexpr wchar_t kOutlinePageBreak[] = L"OutlinePageBreak";

}  // namespace

std::int32_t CDocStyleWrap::GetValue9() const {
    LocalValue result;
    InvokeGetById(Object(), kDocStyleValue9, result);
    return ValueToInt32(result);
}

bool CDocStyleWrap::GetOutlinePageBreak() const {
    LocalValue result;
    GetByName(Object(), kOutlinePageBreak, result);
    return ValueToBool(result);
}

void CDocStyleWrap::PutOutlinePageBreak(bool flag) const {
    PutByName(Object(), kOutlinePageBreak, {CTypedArg::Boolean(flag)});
}

void CStylesWrap::FindStyle(const CTypedArg& name, ValueRecord& result) const {
    InvokeMethodById(Object(), kStylesFind, result, {name});
}

std::int16_t CStyleWrap::GetKind() const {
    LocalValue result;
    InvokeGetById(Object(), kStyleKind, result);
    return ValueToInt16(result);
}

void CStyleAssignWrap::PutStyleName(const CTypedArg& name, std::int32_t index) const {
    InvokePutById(Object(), kAssignStyleName, {CTypedArg::Int32(index), name});
}

}  // namespace styleimage::client
