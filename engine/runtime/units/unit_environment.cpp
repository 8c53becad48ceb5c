#include "engine/runtime/units/unit_environment.h"

#include "engine/compiler/records/declaration_reader.h"
#include "engine/runtime/environment/macro_code.h"
#include "engine/runtime/units/module.h"
#include "engine/values/errors/raise.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

using namespace compiler;

DeclarationRecords FetchDeclarations(CEngineEnvironment& environment, const CountedString& project) {
    ValueHolder image;
    const std::uint8_t* block = environment.GetMacroCode(&project, image);
    const auto records = block ? DeclarationRecordsAt(block) : std::nullopt;
    return records ? DeclarationRecords(records->begin(), records->end()) : DeclarationRecords();
}

UnitParseEnvironment::UnitParseEnvironment(Unit& unit) : EnvironmentNames(unit.Engine()), unit_(unit) {}

void UnitParseEnvironment::IncludeProject(CParseContext& context, const CountedString& project) {
    const DeclarationRecords records = FetchDeclarations(unit_.Engine(), project);
    if (records.empty()) RaiseRuntimeError(EngineError::IncludeNotFound);
    ReadDeclarationBlock(context, records);
}

bool UnitParseEnvironment::ReadOwnDeclarations(CParseContext& context) {
    const std::span<const std::uint8_t> records = unit_.GetOwnDeclarations();
    return records.empty() || ReadDeclarationBlock(context, records);
}

}  // namespace engine::runtime
