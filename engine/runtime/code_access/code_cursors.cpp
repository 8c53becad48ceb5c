#include "engine/runtime/code_access/code_cursors.h"

#include <utility>

#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/code_access/node_replacement.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// A node, with the one fact about it that only the way there reveals.
struct Position {
    const Node* node = nullptr;
    bool isCallOfStatement = false;

    Position Following() const {
        const NodeKind kind = node->word.Kind();
        // The size of an EXCEPTION clause includes its categories, which are nodes too.
        const Node* next = kind == NodeKind::ExceptionClause ? Behind(As<ExceptionClauseNode>(*node))
                                                             : NextNodeAddress(*node);
        return {next, ShapeOf(kind) == NodeShape::CallStatement};
    }
};

class CProcedureCursor : public ICodeCursor {
public:
    explicit CProcedureCursor(const UnitCode& code) : remaining_(code) {}
    virtual ~CProcedureCursor() = default;

    void __stdcall Release() final { delete this; }

    const Node* __stdcall Current() final {
        if (current_.node) return current_.node;
        Release();
        return nullptr;
    }

    const Node* __stdcall Next() override { return NextProcedure(); }
    void __stdcall Replace(const Node&, IReplacement&) override {
        RaiseRuntimeError(EngineError::CannotExecute);
    }

protected:
    const Node* NextProcedure() {
        if (BodyHeader* header = remaining_.procedures) {
            remaining_.procedures = header->next;
            segment_ = {header, header->EndMarker(), &header->lastLinkedNode};
        } else if (const Node* expression = std::exchange(remaining_.expression, nullptr)) {
            segment_ = {expression, SkipNode(*expression), remaining_.lastLinkedNode};
        } else {
            segment_ = {};
        }
        current_ = {segment_.start};
        return current_.node;
    }

    CodeSegment segment_;
    Position current_;

private:
    UnitCode remaining_;
};

class CNodeCursor final : public CProcedureCursor {
public:
    using CProcedureCursor::CProcedureCursor;

    const Node* __stdcall Next() override { return NextNode(); }

    void __stdcall Replace(const Node& node, IReplacement& object) override {
        if (!IsWithinReach(node) || !CanBeReplaced(node)) RaiseRuntimeError(EngineError::CannotExecute);
        if (node.word.Kind() == NodeKind::Replaced) {
            return ExchangeReplacement(As<ReplacedNode>(node), object);
        }

        const ReplacedNode& replaced = ReplaceExpression(segment_, node, object);
        // A cursor that stood on one of the operands goes on behind all of them.
        if (&node < current_.node && current_.node < replaced.End()) current_ = {&node};
    }

private:
    const Node* NextNode() {
        if (current_.node) current_ = current_.Following();
        return current_.node != segment_.end ? current_.node : NextProcedure();
    }

    /// Whether a walk of the current procedure meets the node, and not as the call of a call statement.
    /// Elsewhere only a Replaced node counts, unless it has lost its object to a replacement around it.
    bool IsWithinReach(const Node& node) const {
        if (&node < segment_.start || &node >= segment_.end) {
            return node.word.Kind() == NodeKind::Replaced && As<ReplacedNode>(node).object;
        }
        Position position = current_.node <= &node ? current_ : Position{segment_.start};
        while (position.node < &node) position = position.Following();
        return position.node == &node && !position.isCallOfStatement;
    }
};

}  // namespace

ICodeCursor* CreateCodeCursor(CursorKind kind, const UnitCode& code) {
    return kind == CursorKind::Procedures ? new CProcedureCursor(code) : new CNodeCursor(code);
}

}  // namespace engine::runtime
