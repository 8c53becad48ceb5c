// A compilation unit as the compiler, the image writer and the loader see it. The unit decides where code and
// names go, and which of the optional results (line table, options, declaration records) it keeps; the
// defaults here keep none. The unit classes themselves are in engine/runtime/units/.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/compiler/code/code_buffer.h"
#include "engine/compiler/code/procedure_header.h"
#include "engine/compiler/code/struct_type_record.h"
#include "engine/values/state/eval_globals.h"
#include "engine/values/state/running_code.h"

namespace engine::compiler {

// Bits of the option word in which the compiler tells the unit what has to be initialised.
inline constexpr std::uint32_t kOptionTypedBodyLocals = 1u << 24;
inline constexpr std::uint32_t kOptionTypedBodyStatics = 1u << 25;
inline constexpr std::uint32_t kOptionDeclaredVariables = 1u << 26;
/// The bits of a unit's option word that describe the unit. They are never stored, saved or shown.
inline constexpr std::uint32_t kUnitStateMask = 0xF0000000;

/// The options of the first word with the state of the second.
constexpr std::uint32_t WithUnitState(std::uint32_t options, std::uint32_t state) {
    return (options & ~kUnitStateMask) | (state & kUnitStateMask);
}

/// The names of something, and the arena in which their entries lie.
struct NameStorage {
    NamePool& pool;
    Arena& arena;
};

/// Where a compile or a load puts what it makes.
struct UnitStorage {
    CodeBuffer& code;
    NameStorage names;  ///< Its arena also takes texts, constants and descriptors.
    SortedNameTable& variables;
    NameStorage variableNames;             ///< Those of `variables`, which may outlive the unit.
    ProcedureTable* procedures = nullptr;  ///< Null for a fragment.
    /// The code is compiled into a running procedure, whose variables it finds by name when it is attached.
    bool nested = false;
    VariableScope* fragmentScope = nullptr;  ///< Where a nested fragment lists those variables.
};

/// The public declarations of a project, as engine/compiler/records/ writes them.
using DeclarationRecords = std::vector<std::uint8_t>;

struct StorageSizes {
    std::uint32_t arenaBytes = 0;
    std::uint32_t codeBytes = 0;
};

class CodeOwner : public CodeModule {
public:
    /// A fragment holds one expression; any other unit holds a module.
    virtual bool IsFragment() const = 0;

    /// Empties the unit if it has been filled before, and says where the new contents go.
    virtual UnitStorage BindCompileContext() = 0;
    /// Completes the unit. `code` is a fragment's expression or the header of a module's body, and may be
    /// null. A fragment owns its linked nodes from here on, even if this fails.
    virtual void SetCode(const Node* code, LinkedNode* lastLinkedNode) = 0;
    virtual const Node* Code() const = 0;
    /// Drops the code and all that belongs to it.
    virtual void Reset() noexcept = 0;

    /// The options under which the unit's code is compiled and runs.
    virtual EngineOptions LoadEngineOptions() const = 0;
    virtual void StoreOptions(const EngineOptions&) {}
    /// Nothing when the unit keeps no options of its own.
    virtual std::optional<EngineOptions> GetStoredOptions() const { return std::nullopt; }

    virtual const SortedNameTable& GetModuleVariableTable() const = 0;
    virtual LineStartTable* GetLineTableSlot() { return nullptr; }
    virtual ProcedureTable* GetProcedureTable() { return nullptr; }
    virtual SpecialProcedureSlots* GetSpecialProcedureSlots() { return nullptr; }
    virtual StorageSizes MeasureStorage() const { return {}; }

    /// A module that declares types has a table of them, which is empty when it uses none.
    void SetTypeTable(StructTypeTable types) noexcept {
        types_ = std::move(types);
        hasTypeTable_ = true;
    }
    /// Leaves the unit without a table.
    StructTypeTable TakeTypeTable() noexcept {
        hasTypeTable_ = false;
        return std::move(types_);
    }
    bool HasTypeTable() const { return hasTypeTable_; }
    const StructTypeTable& GetTypeTable() const { return types_; }

    /// The module's constants of type associative array. They lie in the unit's arena.
    void SetConstantTable(std::span<const ValueRecord> constants) noexcept { constants_ = constants; }
    std::span<const ValueRecord> GetConstantTable() const { return constants_; }

    /// Where the unit keeps the records of its public declarations.
    virtual DeclarationRecords* GetDeclarationSlot() { return nullptr; }
    /// The records that an image of the unit carries; empty for none.
    virtual std::span<const std::uint8_t> GetStoredDeclarations() { return {}; }
    /// The records that the unit's source sees without an INCLUDE; empty for none.
    virtual std::span<const std::uint8_t> GetOwnDeclarations() { return {}; }

protected:
    ~CodeOwner() = default;

private:
    StructTypeTable types_;
    bool hasTypeTable_ = false;
    std::span<const ValueRecord> constants_;
};

}  // namespace engine::compiler
