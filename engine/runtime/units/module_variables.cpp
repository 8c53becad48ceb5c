#include "engine/runtime/units/module_variables.h"

#include "engine/values/errors/current_error.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

void ModuleVariables::GrowValues() {
    values_.resize(table_.Count());
    for (ValueRecord& value : values_) RepointInlineDecimal(value);
}

void ModuleVariables::InitializeTyped() {
    for (std::uint32_t position = 0; position < table_.Count(); ++position) {
        if (const TypeDescriptor* type = table_.At(position)->descriptor)
            InitDeclaredValue(values_[position], type);
    }
}

void ModuleVariables::Clear() noexcept {
    for (ValueRecord& value : values_) ClearValue(value);
    values_ = std::vector<ValueRecord>();
    table_.Clear();
}

void RaiseVariableError(EngineError error, const NameNode& variable) {
    RecordRuntimeError(error);
    AppendToErrorMessage(CurrentError(), variable.name->spelling);
    RethrowCurrentError();
}

}  // namespace engine::runtime
