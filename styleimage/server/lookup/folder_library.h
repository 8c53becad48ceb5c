// The maker's folder DLL, bound late: an instance loads it for its first call, resolves each ordinal when it
// is first called, and frees the DLL when it goes. A missing DLL or ordinal answers E_FAIL.
#pragma once

#include <array>
#include <string>

#include "classlib/owners.h"

namespace styleimage::server {

class CFolderLibrary {
public:
    explicit CFolderLibrary(const char* fileName = "Qvfolder.dll") : fileName_(fileName) {}

    /// Ordinal 1. `folder` has room for MAX_PATH bytes and is left as it is when the DLL cannot be called.
    HRESULT ResolveFolder(const char* productKey, char* folder, unsigned mode) {
        return Call<1>(productKey, folder, mode);
    }

    /// The data folder of a product key with its closing backslash; empty when there is none.
    std::wstring DataFolder(const char* productKey);

    template <WORD Ordinal, typename... Arguments>
    HRESULT Call(Arguments... arguments) {
        static_assert(sizeof...(Arguments) == kArgumentCounts.at(Ordinal - 1));
        auto* const function = reinterpret_cast<HRESULT (*)(Arguments...)>(Resolve(Ordinal));
        return function ? function(arguments...) : E_FAIL;
    }

private:
    /// By ordinal, from 1.
    static constexpr std::array<std::size_t, 10> kArgumentCounts{3, 3, 3, 3, 3, 3, 2, 2, 1, 1};

    void* Resolve(WORD ordinal);

    const char* fileName_;
    classlib::UniqueModule module_;
    std::array<void*, kArgumentCounts.size()> entries_{};
};

}  // namespace styleimage::server
