#include "engine/values/errors/system_errors.h"

#include <cwchar>
#include <string_view>
#include <utility>

#include "classlib/scope_exit.h"
#include "classlib/standard_failures.h"
#include "engine/values/errors/best_effort.h"

namespace engine {
namespace {

struct KnownFailure {
    classlib::StandardFailure failure;
    HRESULT status;
};

constexpr KnownFailure kKnownFailures[] = {
    {classlib::kGetNotSupported, CTL_E_GETNOTSUPPORTED},
    {classlib::kSetNotSupported, CTL_E_SETNOTSUPPORTED},
    {classlib::kMemoryFailure, E_OUTOFMEMORY},
    {classlib::kInternalFailure, RPC_E_UNEXPECTED},
};

DWORD MessageId(HRESULT result) {
    const DWORD code = HRESULT_CODE(result);
    return result == MAKE_HRESULT(SEVERITY_ERROR, FACILITY_WIN32, code) ? code : result;
}

/// Drops spaces and line ends, in place, and stops at the first insertion mark such as "%1".
std::wstring_view Compact(wchar_t* text) {
    std::size_t length = 0;
    for (const wchar_t* unit = text; *unit != L'\0'; ++unit) {
        if (unit[0] == L'%' && unit[1] >= L'0' && unit[1] <= L'9') break;
        if (*unit != L' ' && *unit != L'\r' && *unit != L'\n') text[length++] = *unit;
    }
    return {text, length};
}

}  // namespace

void ErrorTextFromHresult(CYmrExceptionData& record, HRESULT result) noexcept {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* text = nullptr;
    if (!FormatMessageW(kFlags, nullptr, MessageId(result), LANG_USER_DEFAULT,
                        reinterpret_cast<wchar_t*>(&text), 0, nullptr)) {
        return;
    }
    const classlib::ScopeExit freeText{[text] { LocalFree(text); }};
    TryErrorStep([&] { record.SetMessage(DuplicateErrorText(Compact(text)), true); });
}

void MapKnownDispatchText(EXCEPINFO& info) noexcept {
    if (!info.bstrDescription) return;
    for (const auto& [failure, status] : kKnownFailures) {
        if (info.wCode == failure.code && std::wcscmp(info.bstrDescription, failure.text) == 0)
            info.scode = status;
    }
}

void FreeExcepInfoStrings(EXCEPINFO& info) noexcept {
    for (BSTR* text : {&info.bstrSource, &info.bstrDescription, &info.bstrHelpFile}) {
        SysFreeString(std::exchange(*text, nullptr));
    }
}

}  // namespace engine
