// The names under which objects are registered. They scan as tokens of their own, so the scanner asks about
// every identifier. The defaults know none.
#pragma once

#include "engine/compiler/syntax/ast_name.h"

namespace engine::compiler {

class ObjectNames {
public:
    virtual ~ObjectNames() = default;

    /// Whether the name is a registered object of the environment of the unit being compiled.
    virtual bool IsUnitObjectName(const AstName&) { return false; }

    /// Whether the name is a registered object of the engine's root environment.
    virtual bool IsEnvironmentObjectName(const AstName&) { return false; }
};

}  // namespace engine::compiler
