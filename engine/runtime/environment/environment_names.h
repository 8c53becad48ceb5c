// What an environment means to a source that is compiled in it: the names of defined objects, the constants
// of the referenced type libraries and the projects that can be included. The unit's environment is asked
// first, then the root.
#pragma once

#include "engine/compiler/parser/parse_environment.h"
#include "engine/runtime/environment/engine_environment.h"

namespace engine::runtime {

class EnvironmentNames : public compiler::ParseEnvironment {
public:
    explicit EnvironmentNames(CEngineEnvironment& unitEnvironment) : environment_(unitEnvironment) {}

    /// False for a unit of the root, so that its names mean the same whichever project calls it.
    bool IsUnitObjectName(const compiler::AstName& name) override;
    bool IsEnvironmentObjectName(const compiler::AstName& name) override;
    bool LookupTypeLibConstant(compiler::CParseContext& context, const compiler::AstName& name,
                               ValueRecord& value) override;

    /// The constants of the environment of the unit being compiled; null when it has none.
    const ConstantPool* CurrentModuleConstantPool(compiler::CParseContext& context);

private:
    CEngineEnvironment& environment_;
};

}  // namespace engine::runtime
