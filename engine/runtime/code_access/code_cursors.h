// Cursors walk the code of a unit: the procedures in source order, or the one expression of a fragment. A
// procedure cursor stops at the first node of each; a node cursor stops at every node but the END markers,
// and can put an object in the place of an expression. A cursor borrows the code, so it must not be used once
// its unit has been reset.
#pragma once

#include <cstdint>

#include "engine/compiler/code/extensions.h"
#include "engine/compiler/code/procedure_header.h"

namespace engine::runtime {

/// Any other number means Nodes too.
enum class CursorKind : std::uint32_t { Nodes = 0, Procedures = 2 };

struct ICodeCursor {
    virtual void __stdcall Release() = 0;
    /// What Next returned last. When that is nothing, the cursor *releases itself* and returns null.
    virtual const Node* __stdcall Current() = 0;
    /// Null at the end. A new cursor stands before its first node.
    virtual const Node* __stdcall Next() = 0;

    /// Makes the node, with its operands, a Replaced node that owns the object; of a node that is one already
    /// only the object changes. Any other node must be an expression of the current procedure that has room
    /// for a ReplacedNode and is not the call of a call statement. Otherwise, and always with a procedure
    /// cursor, it is an error and the object stays the caller's.
    virtual void __stdcall Replace(const Node& node, compiler::IReplacement& object) = 0;

protected:
    ~ICodeCursor() = default;
};

/// What a unit has for a cursor to walk.
struct UnitCode {
    compiler::BodyHeader* procedures = nullptr;
    const Node* expression = nullptr;
    compiler::LinkedNode** lastLinkedNode = nullptr;  ///< Where the unit keeps that of the expression.
};

[[nodiscard]] ICodeCursor* CreateCodeCursor(CursorKind kind, const UnitCode& code);

}  // namespace engine::runtime
