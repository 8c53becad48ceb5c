#include "syslayer/registry/profile_key.h"

#include "syslayer/registry/wide_query.h"

namespace syslayer {

HRESULT CProfileKey::Open(const char* subKey, unsigned flags) {
    Close();
    pair_.reset(OpenKeyPair(subKey, flags));
    return pair_ ? S_OK : E_FAIL;
}

HRESULT CProfileKey::OpenW(const wchar_t* subKey, unsigned flags) {
    return Open(AnsiArgument{subKey}.get(), flags);
}

HRESULT CProfileKey::QueryStringW(const wchar_t* subKey, const wchar_t* name, wchar_t* buffer,
                                  DWORD* count) const {
    return QueryWideString(*this, subKey, name, buffer, count);
}

HRESULT CProfileKey::SetStringW(const wchar_t* subKey, const wchar_t* name, const wchar_t* text) {
    return SetString(AnsiArgument{subKey}.get(), AnsiArgument{name}.get(), AnsiArgument{text}.get());
}

}  // namespace syslayer
