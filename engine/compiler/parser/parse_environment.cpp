/*
 * Refuses to include any project, which is the default for an empty world.
 */
#include "engine/compiler/parser/parse_environment.h"

#include "engine/values/errors/raise.h"

namespace engine::compiler {

void ParseEnvironment::IncludeProject(CParseContext&, const CountedString&) {
    RaiseRuntimeError(EngineError::IncludeNotFound);
}

}  // namespace engine::compiler
