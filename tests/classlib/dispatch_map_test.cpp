#include "classlib/ole/dispatch_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/exception.h"
#include "classlib/standard_failures.h"

namespace classlib {
namespace {

struct Target final : CDispatchTarget {
    void Note(LONG number, BSTR* text) { noted = std::to_wstring(number) + L' ' + (text ? *text : L"null"); }
    void RunOutOfMemory() { ThrowMemoryException(); }

    std::span<const DispatchEntry> DispatchMap() const override {
        static constexpr DispatchEntry kMap[] = {DispatchMethod<&Target::Note>(1, L"Note"),
                                                 DispatchMethod<&Target::RunOutOfMemory>(2, L"Fail")};
        return kMap;
    }

    std::wstring noted;
};

VARIANT Variant(VARTYPE type, void* payload) {
    VARIANT variant{};
    variant.vt = type;
    variant.byref = payload;
    return variant;
}

TEST(DispatchMap, CoercesArgumentsOrSaysWhichIsWrong) {
    const UniqueBstr owner{SysAllocString(L"text")}, digits{SysAllocString(L"12")};
    BSTR text = owner.get();
    VARIANT byValue = Variant(VT_BSTR, text);
    const VARIANT three = Variant(VT_I2, IntToPtr(3));
    constexpr UINT kNone = 99;
    const struct {
        const char* name;
        std::vector<VARIANT> lastToFirst;
        HRESULT status;
        const wchar_t* noted;
        UINT badArgument = kNone;
    } cases[] = {
        {"by reference", {Variant(VT_BYREF | VT_BSTR, &text), three}, S_OK, L"3 text"},
        {"a null reference", {Variant(VT_BYREF | VT_BSTR, nullptr), three}, S_OK, L"3 null"},
        {"a script's variable", {Variant(VT_BYREF | VT_VARIANT, &byValue), three}, S_OK, L"3 text"},
        {"other types", {three, Variant(VT_BSTR, digits.get())}, S_OK, L"12 3"},
        {"no number", {byValue, byValue}, DISP_E_TYPEMISMATCH, L"", 1},
        {"too few", {three}, DISP_E_BADPARAMCOUNT, L""},
    };
    for (auto [name, lastToFirst, status, noted, badArgument] : cases) {
        SCOPED_TRACE(name);
        Target target;
        DISPPARAMS arguments{lastToFirst.data(), nullptr, lastToFirst.size(), 0};
        UINT bad = kNone;
        EXPECT_EQ(target.Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, &bad), status);
        EXPECT_EQ(target.noted, noted);
        EXPECT_EQ(bad, badArgument);
    }
}

TEST(DispatchMap, ReportsMissingMembersAndExceptions) {
    Target target;
    DISPPARAMS none{};
    EXCEPINFO info{};
    const auto invoke = [&](DISPID id, WORD kind) {
        return target.Invoke(id, IID_NULL, 0, kind, &none, nullptr, &info, nullptr);
    };
    EXPECT_EQ(invoke(3, DISPATCH_METHOD), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(invoke(2, DISPATCH_PROPERTYGET), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(invoke(2, DISPATCH_METHOD), DISP_E_EXCEPTION);
    const UniqueBstr description{info.bstrDescription};
    EXPECT_EQ(info.wCode, kMemoryFailure.code);
}

}  // namespace
}  // namespace classlib
