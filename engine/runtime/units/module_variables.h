// The variables at the level of a module: a table of their names and types, and their values by position. The
// table is filled first, by a compile or a load; the values catch up when that is complete.
#pragma once

#include <cstdint>
#include <memory>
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
    std::uint32_t ValueCount() const { return slots_.size(); }
    ValueRecord* ValueAt(std::uint32_t position) const { return slots_[position]; }

    /// Gives each new name a nil value. The others stay where they are, since a procedure of another unit
    /// that shares them may be running.
    void GrowValues();
    /// Gives each typed variable the initial value of its type.
    void InitializeTyped();

    /// Releases the values, whose descriptors must still be there, and forgets the names.
    void Clear() noexcept;

private:
    SortedNameTable table_;
    std::vector<ValueRecord*> slots_;
    std::vector<std::unique_ptr<ValueRecord[]>> blocks_;  ///< One for each growth.
};

/// Raises the error with the variable's name in its message.
[[noreturn]] void RaiseVariableError(EngineError error, const NameNode& variable);

}  // namespace engine::runtime
