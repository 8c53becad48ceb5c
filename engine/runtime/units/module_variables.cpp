#include "engine/runtime/units/module_variables.h"

#include <bit>

#include "engine/values/errors/current_error.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

void ModuleVariables::GrowValues() {
    if (table_.Count() <= ValueCount()) return;
    const std::uint32_t added = table_.Count() - ValueCount();
    slots_.reserve(std::bit_ceil(table_.Count()));
    ValueRecord* block = blocks_.emplace_back(std::make_unique<ValueRecord[]>(added)).get();
    for (std::uint32_t index = 0; index < added; ++index) slots_.push_back(block + index);
}

void ModuleVariables::InitializeTyped() {
    for (std::uint32_t position = 0; position < table_.Count(); ++position) {
        if (const TypeDescriptor* type = table_.At(position)->descriptor)
            InitDeclaredValue(*slots_[position], type);
    }
}

void ModuleVariables::Clear() noexcept {
    for (ValueRecord* value : slots_) ClearValue(*value);
    slots_ = decltype(slots_)();
    blocks_ = decltype(blocks_)();
    table_.Clear();
}

void RaiseVariableError(EngineError error, const NameNode& variable) {
    RecordRuntimeError(error);
    AppendToErrorMessage(CurrentError(), variable.name->spelling);
    RethrowCurrentError();
}

}  // namespace engine::runtime
