// What a compile can report besides the code that it leaves in the unit: the projects that the source
// includes.
#pragma once

#include <cstdint>
#include <span>

#include "classlib/com_ptr.h"
#include "classlib/win32.h"
#include "engine/values/text/string_layout.h"

namespace engine::compiler {

struct AstUnit;

/// One heap block: the count, a pointer to each text, then the texts.
struct NameBlock {
    std::uint32_t count;

    std::span<const CountedString* const> Names() const {
        return {reinterpret_cast<const CountedString* const*>(this + 1), count};
    }
};

struct ICompileResult : IUnknown {
    /// The included projects in source order; null when there are none, or they were not asked for.
    virtual const NameBlock* __stdcall GetNameBlock() = 0;
};

classlib::ComPtr<ICompileResult> MakeCompileResult(const AstUnit& unit, bool withNames);

}  // namespace engine::compiler
