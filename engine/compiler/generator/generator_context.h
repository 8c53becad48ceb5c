// What the code generator knows besides the code it is writing. It turns a finished syntax tree into compiled
// nodes in one pass and folds nothing; everything that it takes from the tree is copied, so the tree may go.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/compiler/code/compile_context.h"
#include "engine/compiler/code/extensions.h"
#include "engine/compiler/syntax/declarations.h"

namespace engine::compiler {

struct GeneratorContext : CCompileContext {
    using CCompileContext::CCompileContext;

    /// The code runs in a frame that is not its own, and finds that frame's variables by name.
    bool borrowsFrame = Storage().nested;
    ProcedureFlags procedureFlags = 0;  ///< Of the procedure being generated.
    classlib::ComPtr<INativeMemberResolver> resolver;

    std::vector<TypeDescriptor> structures;  ///< By AstType::index; only those in use are filled.
    std::unordered_map<const Symbol*, std::uint32_t> moduleConstants;  ///< Their indexes in the unit's table.
    Arena scratch;  ///< Descriptors, until they are copied.
};

inline NameKey KeyOf(const AstName& name) {
    return {name.Hash(), name.Folded().View()};
}

}  // namespace engine::compiler
