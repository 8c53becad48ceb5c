#include "engine/runtime/environment/environment_names.h"

#include "engine/compiler/parser/parse_context.h"

namespace engine::runtime {
namespace {

using compiler::AstName;
using compiler::CParseContext;

const ConstantPool* ImportConstants(CEngineEnvironment& environment, CParseContext& context) {
    try {
        return environment.ImportTypeLibConstants();
    } catch (...) {
        const std::wstring duplicate = environment.TakeDuplicateConstantName();
        if (!duplicate.empty()) context.SetErrorName(duplicate);
        throw;
    }
}

const ValueRecord* FindConstant(const ConstantPool* pool, const AstName& name) {
    return pool ? pool->Find(name.Folded().Units(), name.Hash()) : nullptr;
}

}  // namespace

bool EnvironmentNames::IsUnitObjectName(const AstName& name) {
    return !environment_.IsRoot() && environment_.HasDefinedObject(name.Hash(), name.Folded().Units());
}

bool EnvironmentNames::IsEnvironmentObjectName(const AstName& name) {
    return RootEnvironment().HasDefinedObject(name.Hash(), name.Folded().Units());
}

const ConstantPool* EnvironmentNames::CurrentModuleConstantPool(CParseContext& context) {
    return ImportConstants(environment_, context);
}

bool EnvironmentNames::LookupTypeLibConstant(CParseContext& context, const AstName& name,
                                             ValueRecord& value) {
    const ValueRecord* constant = FindConstant(CurrentModuleConstantPool(context), name);
    if (!constant) constant = FindConstant(ImportConstants(RootEnvironment(), context), name);
    if (constant) CopyValue(value, *constant);
    return constant != nullptr;
}

}  // namespace engine::runtime
