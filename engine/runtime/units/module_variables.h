// The variables at the level of a module: a table of their names and types, and their values by position. The
// table is filled first, by a compile or a load; the values catch up when that is complete.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/values/errors/engine_error.h"
#include "engine/values/names/variable_tables.h"
#include "engine/values/record/value_record.h"

namespace engine::runtime {

class ModuleVariables {
public:
    ModuleVariables() = default;
    ModuleVariables(const ModuleVariables&) = delete;
    ModuleVariables& operator=(const ModuleVariables&) = delete;
    ~ModuleVariables() { Clear(); }

    SortedNameTable& Table() { return table_; }
    const SortedNameTable& Table() const { return table_; }
    /// Fewer than the table has names only after a fragment that shares them has failed to compile.
    std::span<ValueRecord> Values() { return values_; }

    /// Gives each new name a nil value. The values may move.
    void GrowValues();
    /// Gives each typed variable the initial value of its type.
    void InitializeTyped();

    /// Releases the values, whose descriptors must still be there, and forgets the names.
    void Clear() noexcept;

private:
    SortedNameTable table_;
    std::vector<ValueRecord> values_;
};

/// Raises the error with the variable's name in its message.
[[noreturn]] void RaiseVariableError(EngineError error, const NameNode& variable);

}  // namespace engine::runtime
