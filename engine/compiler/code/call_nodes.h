// The layouts of calls. Every call has an argument list, which knows where each argument starts and where the
// whole call ends. Arguments are in reference form, so that a variable can be passed by reference.
#pragma once

#include <cstdint>

#include "engine/compiler/code/expression_nodes.h"
#include "engine/values/objects/engine_object.h"

namespace engine::compiler {

struct ProcedureHeader;

/// ArgumentList, DefaultCall and DefaultTarget; ValueCall, whose callee stands before the arguments.
struct ArgumentListNode : SpanNode {
    std::uint32_t count;

    const Node* Argument(std::uint32_t index) const {
        return NodeAtOffset(*this, ItemsBehind<std::uint32_t>(*this)[index]);
    }
    /// What follows the offsets: the callee of a ValueCall, else the first argument.
    const Node* FirstOperand() const { return NodeAtOffset(*Behind(*this), count * sizeof(std::uint32_t)); }
};
static_assert(sizeof(ArgumentListNode) == 12);

enum class CallTargetKind : std::uint32_t {
    Procedure,       ///< `procedure`, which is null until the name has been resolved.
    NativeMember,    ///< `memberId` of `object`.
    ProjectLibrary,  ///< `libraryMemberId` of `librarySlot` in the current environment.
    SystemLibrary,   ///< The same in the root environment.
};

/// What the name in a call was resolved to. All zero means unresolved.
struct CallTargetRecord {
    CallTargetKind kind : 2;
    std::uint32_t libraryCounter : 30;  ///< A library's member is valid while this counter is current.
    union {
        const ProcedureHeader* procedure;
        DISPID memberId;
        std::uint32_t librarySlot;
    };
    union {
        IEngineObject* object;  ///< Borrowed.
        DISPID libraryMemberId;
    };
    union {
        const wchar_t* foldedName;  ///< In a record of its own.
        std::uint32_t registered;   ///< In a node: its unit has it on the list of caches to clear.
    };
};
static_assert(sizeof(CallTargetRecord) == 16);

struct ProcedureCallNode : Node {
    mutable CallTargetRecord target;
    const NameEntry* name;
    ArgumentListNode arguments;
};
static_assert(sizeof(ProcedureCallNode) == 36);

/// ComputedMemberCall and ComputedMemberTarget: the object when its designator is Expression, the expression
/// that names the member, then the argument list.
struct ObjectCallNode : NamedObjectNode {
    std::uint32_t argumentsStart;

    const ArgumentListNode& Arguments() const {
        return As<ArgumentListNode>(*NodeAtOffset(*this, argumentsStart));
    }
};
static_assert(sizeof(ObjectCallNode) == 16);

/// MemberCall and MemberTarget: the object when its designator is Expression, then the argument list.
struct MemberCallNode : ObjectCallNode {
    mutable DISPID cachedMemberId = kNoMember;
    const NameEntry* member;
};
static_assert(sizeof(MemberCallNode) == 24);

/// A member of a registered object, as the native-member resolver identifies it.
struct NativeMember {
    IEngineObject* object;  ///< Borrowed from the resolver.
    DISPID memberId;
};

struct NativeCallNode : Node {
    NativeMember member;
    ArgumentListNode arguments;
};
static_assert(sizeof(NativeCallNode) == 24);

}  // namespace engine::compiler
