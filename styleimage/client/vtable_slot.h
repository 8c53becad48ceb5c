// An interface of another module may have hundreds of methods, of which we call a few. Each of those is
// declared as a VtableSlot, which joins its position and its signature and is called like a function.
#pragma once

#include <cstddef>
#include <utility>

#include "classlib/win32.h"

namespace styleimage::client {

template <std::size_t Index, class Signature>
struct VtableSlot;

template <std::size_t Index, class Result, class... Parameters>
struct VtableSlot<Index, Result(Parameters...)> {
    using Function = Result(__stdcall*)(IUnknown* self, Parameters...);
    static constexpr std::size_t kIndex = Index;

    Result operator()(IUnknown& object, Parameters... arguments) const {
        const Function* table = *reinterpret_cast<const Function* const*>(&object);
        return table[Index](&object, std::forward<Parameters>(arguments)...);
    }
};

}  // namespace styleimage::client
