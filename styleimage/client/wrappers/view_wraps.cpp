#include "styleimage/client/wrappers/view_wraps.h"

#include "styleimage/client/invoke/invoke.h"

namespace styleimage::client {
namespace {

constexpr DISPID kPanesImage = 2;
constexpr DISPID kPanesViewSetup = 4;
constexpr DISPID kPanesValue5 = 5;
constexpr DISPID kViewDisplaySetup = 46;
constexpr DISPID kDisplayValue5 = 5;

}  // namespace

void CPanesWrap::PutValue5(std::int32_t value) const {
    InvokePutById(Object(), kPanesValue5, {CTypedArg::Int32(value)});
}

void CPanesWrap::PutProfessional(bool flag) const {
    PutByName(Object(), L"Professional", {CTypedArg::Boolean(flag)});
}

ObjectPtr CPanesWrap::GetImageObject() const {
    return GetObjectProperty(kPanesImage);
}

ObjectPtr CPanesWrap::GetViewSetup() const {
    return GetObjectProperty(kPanesViewSetup);
}

ObjectPtr CViewSetupWrap::GetDisplaySetup() const {
    return GetObjectProperty(kViewDisplaySetup);
}

void CDisplaySetupWrap::PutValue5(std::int32_t value, std::int32_t index) const {
    InvokePutById(Object(), kDisplayValue5, {CTypedArg::Int32(index), CTypedArg::Int32(value)});
}

}  // namespace styleimage::client
