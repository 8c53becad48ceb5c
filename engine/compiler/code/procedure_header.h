// The node that heads a procedure, or the statements at the level of a module. It holds what is not code: the
// variables, the result type and how arguments are bound. The body follows it and ends in a LineMarker for
// the END line. A header is finished only when its code has stopped moving, so it may hold addresses.
#pragma once

#include <cstdint>
#include <span>

#include "engine/compiler/code/expression_nodes.h"
#include "engine/values/names/slot_table.h"
#include "engine/values/objects/engine_object.h"

namespace engine::compiler {

class CodeOwner;
struct BodyHeader;

/// A unit's procedures by name, the slot index being the dispatch id. Its chain lists every header of the
/// unit; a slot holds a ProcedureHeader.
using ProcedureTable = SlotTable<BodyHeader>;

/// The variables of one procedure.
struct VariableScope {
    NameChainNode* locals;
    NameChainNode* statics;
    NameChainNode* parameters;
};

/// All of a ModuleBody, and the first part of a Procedure.
struct BodyHeader : Node {
    BodyHeader* next;            ///< In the unit's chain.
    LinkedNode* lastLinkedNode;  ///< Null when no node of the body owns anything.
    ValueRecord* staticValues;   ///< By position, nil at first; null without static locals.
    VariableScope variables;
    std::uint32_t endMarker;

    bool IsProcedure() const { return word.StatementKind() == NodeKind::Procedure; }
    std::uint32_t LocalCount() const { return ChainLength(variables.locals); }
    const Node* Body() const;
    const Node* EndMarker() const { return NodeAtOffset(*this, endMarker); }
};
static_assert(sizeof(BodyHeader) == 32);

using ProcedureFlags = std::uint16_t;

inline constexpr ProcedureFlags kPublicProcedure = 0x0001;
inline constexpr ProcedureFlags kTextProcedure = 0x0102;
inline constexpr ProcedureFlags kTypedResult = 0x0004;
inline constexpr ProcedureFlags kTypedParameters = 0x0010;
inline constexpr ProcedureFlags kTypedLocals = 0x0020;
inline constexpr ProcedureFlags kTypedStatics = 0x0040;
inline constexpr ProcedureFlags kInitializeStatics = 0x0080;  ///< Accompanies kTypedStatics.
inline constexpr ProcedureFlags kResultAssigned = 0x0200;
inline constexpr ProcedureFlags kResultSet =
    0x0400;  ///< With kResultAssigned when the result is an argument.
inline constexpr ProcedureFlags kVariadic = 0x0800;

/// With any of these there are declared types to apply when the procedure is entered.
inline constexpr ProcedureFlags kTypedEntryMask =
    kTypedResult | kTypedParameters | kTypedLocals | kInitializeStatics;

/// The procedures through which a unit implements a member of its host. A field of the flags, not bits.
inline constexpr ProcedureFlags kSpecialProcedureMask = 0xF000;
inline constexpr ProcedureFlags kMethodOrEventMark = 0x1000;
inline constexpr ProcedureFlags kGetPropertyMark = 0x2000;
inline constexpr ProcedureFlags kLetPropertyMark = 0x3000;
inline constexpr ProcedureFlags kSetPropertyMark = 0x4000;

/// The flag bytes of the parameters follow it, padded to whole words; then the body.
///
/// A parameter's descriptor says how it is passed: null is an untyped value, and BYREF is the flag
/// TypeDescriptor::kByReference, on a descriptor of Variant when there is no other type.
struct ProcedureHeader : BodyHeader {
    const NameEntry* name;
    ProcedureFlags flags;
    std::uint16_t paddedFlagBytes;
    CodeOwner* owner;
    const ProcedureTable* table;
    const TypeDescriptor* resultType;  ///< Null when untyped.
    /// The minimum is the number of parameters. There are flags up to the last one declared AS EXPRESSION.
    ParameterRecord parameters;

    bool IsPublic() const { return (flags & kPublicProcedure) != 0; }
    std::span<const std::uint8_t> ParameterFlags() const {
        return {parameters.Flags(), parameters.declaredCount};
    }
    /// The header's size varies with its flag bytes.
    const Node* GetVariableRecordEnd() const { return NodeAtOffset(*Behind(*this), paddedFlagBytes); }
    const Node* Body() const { return GetVariableRecordEnd(); }
};
static_assert(sizeof(ProcedureHeader) == 56);

inline const Node* BodyHeader::Body() const {
    return IsProcedure() ? As<ProcedureHeader>(*this).Body() : Behind(*this);
}

/// Where a unit that implements a member of its host finds the procedures that do so.
struct SpecialProcedureSlots {
    const ProcedureHeader* get = nullptr;  ///< GETPROPERTY, or the METHOD or EVENT.
    const ProcedureHeader* set = nullptr;
    const ProcedureHeader* let = nullptr;
    const ProcedureHeader* methodOrEvent = nullptr;

    bool IsEmpty() const { return !get && !set && !let; }

    /// Files the procedure by the mark in its flags, if it has one.
    void File(const ProcedureHeader& procedure) {
        switch (procedure.flags & kSpecialProcedureMask) {
            case kMethodOrEventMark: get = methodOrEvent = &procedure; break;
            case kGetPropertyMark: get = &procedure; break;
            case kLetPropertyMark: let = &procedure; break;
            case kSetPropertyMark: set = &procedure; break;
        }
    }
};

}  // namespace engine::compiler
