#include "engine/compiler/generator/statement_generator.h"

#include <limits>

#include "engine/compiler/generator/expression_generator.h"
#include "engine/compiler/syntax/statements.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/text/counted_string.h"
#include "engine/values/text/name_hash.h"

namespace engine::compiler {
namespace {

/// Generates the body of a statement whose operands are done, and so completes the statement.
void GenerateBody(GeneratorContext& context, NodeRef<BlockNode> node, const StatementList& body) {
    node->bodyStart = node.Extent();
    GenerateStatements(context, body);
    node.Close();
}

void GenerateAssignment(GeneratorContext& context, const AstAssign& assign) {
    const bool isSet = assign.form == AssignForm::Set;
    const auto node = context.Emit<SpanNode>(isSet ? NodeKind::SetAssign : NodeKind::Assign, assign.offset);
    GenerateExpression(context, *assign.value);
    for (const AstExpr& target : assign.targets) {
        GenerateExpressionAs(context, target, isSet ? ExpressionUse::SetTarget : ExpressionUse::LetTarget);
    }
    node.Close();
}

void GenerateCallStatement(GeneratorContext& context, const AstCallStatement& statement) {
    const auto node = context.Emit(NodeKind::ProcedureCallStatement, statement.offset);
    GenerateExpression(context, *statement.call);
    node->word.SetKind(CallStatementOf(Behind(*node)->word.Kind()));
}

JumpCode ExitCode(JumpTarget target) {
    switch (target) {
        case JumpTarget::Do: return JumpCode::ExitDo;
        case JumpTarget::For: return JumpCode::ExitFor;
        case JumpTarget::ForEach: return JumpCode::ExitForEach;
        case JumpTarget::Scan: return JumpCode::ExitScan;
        case JumpTarget::Try: return JumpCode::ExitTry;
        default: return JumpCode::ExitProcedure;
    }
}

JumpCode ContinueCode(JumpTarget loop) {
    switch (loop) {
        case JumpTarget::Do: return JumpCode::ContinueDo;
        case JumpTarget::For: return JumpCode::ContinueFor;
        case JumpTarget::ForEach: return JumpCode::ContinueForEach;
        default: return JumpCode::ContinueScan;
    }
}

void GenerateJump(GeneratorContext& context, const AstNode& statement, JumpCode code) {
    context.Emit<JumpNode>(NodeKind::Jump, statement.offset)->code = code;
}

void GenerateRaise(GeneratorContext& context, const AstRaise& raise) {
    const auto node = context.Emit<SpanNode>(NodeKind::Raise, raise.offset);
    if (raise.error) GenerateExpression(context, *raise.error);
    node.Close();
}

void GenerateResizeItem(GeneratorContext& context, const AstResizeTarget& target) {
    const auto node = context.Emit<ResizeItemNode>(NodeKind::ResizeItem, target.offset);
    if (target.bounds.size() > std::numeric_limits<std::uint16_t>::max()) {
        RaiseRuntimeError(EngineError::TooComplex);
    }
    const ResolvedVariable array = ResolveVariable(context, *target.item);
    node->dimensionCount = target.bounds.size();
    node->array = {{NodeWord(array.reference, node->word.SourceOffset())}, array.node};

    for (const AstBounds& bounds : target.bounds) {
        if (bounds.lower) {
            context.Emit(NodeKind::LowerBound, target.offset);
            GenerateExpression(context, *bounds.lower);
        } else {
            context.Emit<IntegerNode>(NodeKind::DefaultLowerBound, target.offset)->value =
                bounds.defaultLower;
        }
        GenerateExpression(context, *bounds.upper);
    }
}

void GenerateResize(GeneratorContext& context, const AstResize& resize) {
    const auto node = context.Emit<SpanNode>(NodeKind::Resize, resize.offset);
    for (const AstResizeTarget& target : resize.targets) GenerateResizeItem(context, target);
    node.Close();
}

void GenerateDo(GeneratorContext& context, const AstDo& loop) {
    const AstExpr* condition = loop.leadingCondition ? loop.leadingCondition : loop.trailingCondition;
    if (!condition) {
        const auto node = context.Emit<SpanNode>(NodeKind::DoLoop, loop.offset);
        GenerateStatements(context, loop.body);
        return node.Close();
    }
    const NodeKind leading = loop.isWhile ? NodeKind::DoWhile : NodeKind::DoUntil;
    const NodeKind trailing = loop.isWhile ? NodeKind::LoopWhile : NodeKind::LoopUntil;
    const auto node = context.Emit<BlockNode>(loop.leadingCondition ? leading : trailing, loop.offset);
    GenerateExpression(context, *condition);
    GenerateBody(context, node, loop.body);
}

void GenerateFor(GeneratorContext& context, const AstFor& loop) {
    const auto node = context.Emit<BlockNode>(NodeKind::For, loop.offset);
    GenerateExpression(context, *loop.start);
    GenerateExpressionAs(context, *loop.variable, ExpressionUse::LetTarget);
    GenerateExpression(context, *loop.limit);
    if (loop.step) GenerateExpression(context, *loop.step);
    GenerateBody(context, node, loop.body);
}

void GenerateForEach(GeneratorContext& context, const AstForEach& loop) {
    const auto node = context.Emit<SpanNode>(NodeKind::ForEach, loop.offset);
    GenerateExpression(context, *loop.collection);
    GenerateExpressionAs(context, *loop.variable, ExpressionUse::ForEachVariable);
    GenerateStatements(context, loop.body);
    node.Close();
}

void GenerateScan(GeneratorContext& context, const AstScan& scan) {
    const auto node = context.Emit<BlockNode>(NodeKind::Scan, scan.offset);
    if (scan.collection) GenerateExpression(context, *scan.collection);
    GenerateBody(context, node, scan.body);
}

void GenerateWith(GeneratorContext& context, const AstWith& with) {
    const auto node = context.Emit<SpanNode>(NodeKind::With, with.offset);
    GenerateExpression(context, *with.object);
    GenerateStatements(context, with.body);
    node.Close();
    context.Emit(NodeKind::LineMarker, with.endOffset);
}

void GenerateIf(GeneratorContext& context, const AstIf& first) {
    const auto node = context.Emit<ChoiceNode>(NodeKind::If, first.offset);
    const AstIf* last = &first;
    for (const AstIf* branch = &first; branch; branch = branch->NextBranch()) {
        const auto branchNode = context.Emit<SpanNode>(NodeKind::IfBranch, branch->offset);
        GenerateExpression(context, *branch->condition);
        GenerateStatements(context, branch->body);
        branchNode.Close();
        last = branch;
    }
    node->elseStart = node.Extent();
    GenerateStatements(context, last->elsePart);
    node.Close();
}

void GenerateCaseItem(GeneratorContext& context, const AstCaseValue& item) {
    if (item.form == CaseForm::Range) {
        const auto range = context.Emit<SpanNode>(NodeKind::CaseRange, item.offset);
        GenerateExpression(context, *item.value);
        GenerateExpression(context, *item.upper);
        return range.Close();
    }
    NodeKind comparison = item.form == CaseForm::Comparison ? OperatorKind(item.comparison) : NodeKind::Equal;
    if (!IsKindBetween(comparison, NodeKind::Equal, NodeKind::Match)) comparison = NodeKind::Equal;
    const NodeKind kind = CaseItemOf(WithConstantPattern(comparison, *item.value));
    if (ShapeOf(kind) == NodeShape::CasePattern) {
        return GeneratePatternNode(context, kind, item.offset, *item.value);
    }
    context.Emit(kind, item.offset);
    GenerateExpression(context, *item.value);
}

void GenerateSelect(GeneratorContext& context, const AstSelect& select) {
    const auto node = context.Emit<ChoiceNode>(NodeKind::Select, select.offset);
    GenerateExpression(context, *select.selector);
    node->elseStart = node.Extent();
    for (const AstCase& clause : select.clauses) {
        if (clause.values.empty()) {
            context.Emit(NodeKind::LineMarker, clause.offset);
            GenerateStatements(context, clause.body);
            break;
        }
        const auto clauseNode = context.Emit<BlockNode>(NodeKind::CaseClause, clause.offset);
        for (const AstCaseValue& item : clause.values) GenerateCaseItem(context, item);
        GenerateBody(context, clauseNode, clause.body);
        node->elseStart = node.Extent();
    }
    node.Close();
}

void GenerateCategory(GeneratorContext& context, const AstConstant& label) {
    const UniqueCountedString folded(MakeCountedString(FoldedName(label.value.string->View()).View()));
    context.EmitText(NodeKind::Name, label.offset, folded.get());
}

void GenerateTry(GeneratorContext& context, const AstTry& block) {
    const auto node = context.Emit<TryNode>(NodeKind::Try, block.offset);
    GenerateStatements(context, block.body);
    node->protectedEnd = node.Extent();
    if (!block.handlers.empty()) context.Emit(NodeKind::LineMarker, block.exceptionOffset);
    for (const AstExceptionCase& handler : block.handlers) {
        const auto clause = context.Emit<ExceptionClauseNode>(NodeKind::ExceptionClause, handler.offset);
        clause->count = handler.labels.size();
        for (const AstConstant& label : handler.labels) GenerateCategory(context, label);
        GenerateStatements(context, handler.body);
        clause.Close();
    }
    node.Close();
    context.Emit(NodeKind::LineMarker, block.endOffset);
}

}  // namespace

void GenerateStatement(GeneratorContext& context, const AstNode& statement) {
    CheckStackLimit();
    switch (statement.kind) {
        case AST_ASSIGN: return GenerateAssignment(context, statement.As<AstAssign>());
        case AST_CALL_STMT: return GenerateCallStatement(context, statement.As<AstCallStatement>());
        case AST_STOP: context.Emit(NodeKind::Stop, statement.offset); return;
        case AST_EXIT: return GenerateJump(context, statement, ExitCode(statement.As<AstExit>().target));
        case AST_CONTINUE:
            return GenerateJump(context, statement, ContinueCode(statement.As<AstContinue>().target));
        case AST_RESUME: return GenerateJump(context, statement, JumpCode::Resume);
        case AST_RAISE: return GenerateRaise(context, statement.As<AstRaise>());
        case AST_RESIZE: return GenerateResize(context, statement.As<AstResize>());
        case AST_DO: return GenerateDo(context, statement.As<AstDo>());
        case AST_IF: return GenerateIf(context, statement.As<AstIf>());
        case AST_SELECT: return GenerateSelect(context, statement.As<AstSelect>());
        case AST_FOR: return GenerateFor(context, statement.As<AstFor>());
        case AST_FOREACH: return GenerateForEach(context, statement.As<AstForEach>());
        case AST_SCAN: return GenerateScan(context, statement.As<AstScan>());
        case AST_WITH: return GenerateWith(context, statement.As<AstWith>());
        case AST_TRY: return GenerateTry(context, statement.As<AstTry>());
        default: return;
    }
}

void GenerateStatements(GeneratorContext& context, const StatementList& statements) {
    for (const AstNode& statement : statements) GenerateStatement(context, statement);
}

}  // namespace engine::compiler
