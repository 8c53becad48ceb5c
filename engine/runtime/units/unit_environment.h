// What the parse of a unit's source sees of the world: the names of the unit's environment, the projects that
// this can include, and the declarations of the unit's own host.
#pragma once

#include "engine/compiler/code/code_owner.h"
#include "engine/runtime/environment/environment_names.h"

namespace engine::runtime {

class Unit;

/// The declaration records in the image that the environment has for the project; empty when it has none.
compiler::DeclarationRecords FetchDeclarations(CEngineEnvironment& environment, const CountedString& project);

class UnitParseEnvironment final : public EnvironmentNames {
public:
    explicit UnitParseEnvironment(Unit& unit);

    void IncludeProject(compiler::CParseContext& context, const CountedString& project) override;
    bool ReadOwnDeclarations(compiler::CParseContext& context) override;

private:
    Unit& unit_;
};

}  // namespace engine::runtime
