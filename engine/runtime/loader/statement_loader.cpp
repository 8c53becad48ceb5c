#include "engine/runtime/loader/statement_loader.h"

#include <algorithm>
#include <limits>

#include "engine/values/errors/stack_limit.h"

namespace engine::runtime {

using namespace compiler;
using namespace compiler::image;
using Place = ExpressionLoader::Place;

void StatementLoader::LoadStatements(std::uint32_t count) {
    CheckStackLimit();
    for (; count != 0; --count) LoadStatement();
}

void StatementLoader::LoadStatement() {
    const auto instruction = in_.Peek<Instruction>();
    RequireFormat(instruction.opcode < kStatementKindCount);
    const auto kind = static_cast<NodeKind>(instruction.opcode);
    const SourcePosition position = PositionOf(instruction.source);
    switch (ShapeOf(kind)) {
        using enum NodeShape;
        case Marker:
            in_.Take<Instruction>();
            context_.Emit(kind, position);
            return;
        case CallStatement: context_.Emit(kind, position); return expressions_.LoadCall(CallOf(kind));
        case Assignment: return LoadAssignment(kind, position);
        case Loop:
        case ForEach: return LoadLoop(kind, position);
        case ConditionalLoop: return LoadConditionalLoop(kind, position);
        case For: return LoadFor(position);
        case Scan: return LoadScan(position);
        case With: return LoadWith(position);
        case Try: return LoadTry(position);
        case If: return LoadIf(position);
        case Select: return LoadSelect(position);
        case Raise: return LoadRaise(position);
        case Jump: return LoadJump(position);
        case Resize: return LoadResize(position);
        default: ThrowBadFormat();
    }
}

void StatementLoader::LoadBody(NodeRef<BlockNode> node, std::uint32_t statementCount) {
    node->bodyStart = node.Extent();
    LoadStatements(statementCount);
    node.Close();
}

void StatementLoader::EmitLineMarker(std::uint32_t source) {
    context_.Emit(NodeKind::LineMarker, PositionOf(source));
}

void StatementLoader::LoadAssignment(NodeKind kind, SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        RequireFormat(head.count != 0);
        const auto node = context_.Emit<SpanNode>(kind, position);
        expressions_.Load();
        for (std::uint32_t target = 0; target < head.count; ++target) expressions_.Load(Place::Target);
        node.Close();
    });
}

void StatementLoader::LoadLoop(NodeKind kind, SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        const auto node = context_.Emit<SpanNode>(kind, position);
        if (kind == NodeKind::ForEach) {
            expressions_.Load();
            expressions_.Load(Place::Variable);
        }
        LoadStatements(head.count);
        node.Close();
    });
}

void StatementLoader::LoadConditionalLoop(NodeKind kind, SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        const auto node = context_.Emit<BlockNode>(kind, position);
        expressions_.Load();
        LoadBody(node, head.count);
    });
}

void StatementLoader::LoadFor(SourcePosition position) {
    in_.ReadRecord<ForHead>([&](const ForHead& head) {
        const auto node = context_.Emit<BlockNode>(NodeKind::For, position);
        expressions_.Load();
        expressions_.Load(Place::Variable);
        expressions_.Load();
        if (head.hasStep) expressions_.Load();
        LoadBody(node, head.statementCount);
    });
}

void StatementLoader::LoadScan(SourcePosition position) {
    in_.ReadRecord<ScanHead>([&](const ScanHead& head) {
        const auto node = context_.Emit<BlockNode>(NodeKind::Scan, position);
        if (head.hasCollection) expressions_.Load();
        LoadBody(node, head.statementCount);
    });
}

void StatementLoader::LoadWith(SourcePosition position) {
    in_.ReadRecord<WithHead>([&](const WithHead& head) {
        const auto node = context_.Emit<SpanNode>(NodeKind::With, position);
        expressions_.Load();
        const classlib::ScopedValue open(expressions_.openWithCount, expressions_.openWithCount + 1);
        LoadStatements(head.statementCount);
        node.Close();
        EmitLineMarker(head.endSource);
    });
}

void StatementLoader::LoadTry(SourcePosition position) {
    in_.ReadRecord<TryHead>([&](const TryHead& head) {
        const auto node = context_.Emit<TryNode>(NodeKind::Try, position);
        LoadStatements(head.statementCount);
        node->protectedEnd = node.Extent();
        if (head.clauseCount != 0) EmitLineMarker(head.exceptionSource);
        for (std::uint32_t clause = 0; clause < head.clauseCount; ++clause) LoadExceptionClause();
        node.Close();
        EmitLineMarker(head.endSource);
    });
}

void StatementLoader::LoadExceptionClause() {
    in_.ReadRecord<ExceptionClauseHead>([&](const ExceptionClauseHead& head) {
        RequireFormat(head.node.opcode == OpcodeOf(NodeKind::ExceptionClause));
        const auto node =
            context_.Emit<ExceptionClauseNode>(NodeKind::ExceptionClause, PositionOf(head.node.source));
        node->count = head.nameCount;
        expressions_.LoadNames(head.nameCount);
        LoadStatements(head.statementCount);
        node.Close();
    });
}

void StatementLoader::LoadIf(SourcePosition position) {
    in_.ReadRecord<IfHead>([&](const IfHead& head) {
        const auto node = context_.Emit<ChoiceNode>(NodeKind::If, position);
        LoadIfBranch();
        for (std::uint32_t branch = 0; branch < head.elseIfCount; ++branch) LoadIfBranch();
        node->elseStart = node.Extent();
        LoadStatements(head.elseStatementCount);
        node.Close();
    });
}

void StatementLoader::LoadIfBranch() {
    const auto head = in_.Take<BranchHead>();
    const auto node = context_.Emit<SpanNode>(NodeKind::IfBranch, PositionOf(head.source));
    expressions_.Load();
    LoadStatements(head.statementCount);
    node.Close();
}

void StatementLoader::LoadSelect(SourcePosition position) {
    in_.ReadRecord<SelectHead>([&](const SelectHead& head) {
        const auto node = context_.Emit<ChoiceNode>(NodeKind::Select, position);
        expressions_.Load();
        for (std::uint32_t clause = 0; clause < head.clauseCount; ++clause) LoadCaseClause();
        node->elseStart = node.Extent();
        if (head.elseSource != 0) {
            EmitLineMarker(head.elseSource);
            LoadStatements(head.elseStatementCount);
        }
        node.Close();
    });
}

void StatementLoader::LoadCaseClause() {
    const auto head = in_.Take<CaseHead>();
    RequireFormat(head.itemCount != 0);
    const auto node = context_.Emit<BlockNode>(NodeKind::CaseClause, PositionOf(head.source));
    for (std::uint32_t item = 0; item < head.itemCount; ++item) expressions_.Load(Place::CaseItem);
    LoadBody(node, head.statementCount);
}

void StatementLoader::LoadRaise(SourcePosition position) {
    in_.ReadRecord<RaiseHead>([&](const RaiseHead& head) {
        const auto node = context_.Emit<SpanNode>(NodeKind::Raise, position);
        if (head.length > sizeof head) expressions_.Load();
        node.Close();
    });
}

void StatementLoader::LoadJump(SourcePosition position) {
    const std::uint32_t stored = in_.Take<WordHead>().word;
    const auto known = std::ranges::find(kStoredJumpCodes, stored);
    const auto code = static_cast<JumpCode>(known - kStoredJumpCodes.begin());
    RequireFormat(known != kStoredJumpCodes.end() && code != JumpCode::None);
    context_.Emit<JumpNode>(NodeKind::Jump, position)->code = code;
}

void StatementLoader::LoadResize(SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        RequireFormat(head.count != 0);
        const auto node = context_.Emit<SpanNode>(NodeKind::Resize, position);
        for (std::uint32_t item = 0; item < head.count; ++item) LoadResizeItem();
        node.Close();
    });
}

void StatementLoader::LoadResizeItem() {
    const auto head = in_.Take<ResizeItemHead>();
    RequireFormat(head.dimensionCount != 0 &&
                  head.dimensionCount <= std::numeric_limits<std::uint16_t>::max());
    const SourcePosition position = PositionOf(head.array.source);
    const auto node = context_.Emit<ResizeItemNode>(NodeKind::ResizeItem, position);
    node->dimensionCount = head.dimensionCount;
    node->array = expressions_.TakeVariable(head.array, Place::Variable);

    for (std::uint32_t dimension = 0; dimension < head.dimensionCount; ++dimension) {
        const auto lower = in_.Take<LowerBoundHead>();
        if (lower.form == LowerBoundHead::kDefault) {
            context_.Emit<IntegerNode>(NodeKind::DefaultLowerBound, position)->value = lower.defaultValue;
        } else {
            context_.Emit(NodeKind::LowerBound, position);
            expressions_.Load();
        }
        expressions_.Load();
    }
}

}  // namespace engine::runtime
