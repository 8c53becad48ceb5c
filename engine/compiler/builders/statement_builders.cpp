/*
 * Builds statement nodes and rejects statements that may not stand where they are. The counts in
 * state.nesting say which loops, TRY blocks and exception parts are open; each must have been
 * raised before its body was parsed, and the function that finishes the construct lowers it. Inner
 * statements are built before the one that encloses them, so EXIT, CONTINUE, RESUME and RAISE
 * still see the enclosing construct as open. WITH is tracked in state.scopes instead, and IF and
 * SELECT need no tracking.
 */
#include "engine/compiler/builders/statement_builders.h"

#include "engine/compiler/builders/reference_builders.h"

namespace engine::compiler {
namespace {

/// The target of an EXIT or CONTINUE, which must enclose the statement.
JumpTarget LoopTarget(const ParseState& state, SourceOffset offset, JumpTarget target) {
    // Hands the target back, so that each case below is both the check and the result.
    const auto require = [&](bool encloses, EngineError otherwise) {
        if (!encloses) FailAt(offset, otherwise);
        return target;
    };
    // Outside a definition there is no current one, and the test fails. Inside, the kind must
    // match exactly, so EXIT FUNCTION is refused in a Sub.
    const auto inside = [&](ProcKind kind) {
        const AstProc* definition = state.scopes.CurrentDefinition();
        return definition && definition->procKind == kind;
    };

    const Nesting& open = state.nesting;
    // The counts take in every open level and not just the innermost. In a DO inside a FOR, both
    // are 1, so EXIT FOR is accepted there and leaves both loops.
    switch (target) {
        case JumpTarget::Do: return require(open.doLoops > 0, EngineError::NoEnclosingDo);
        case JumpTarget::For: return require(open.forLoops > 0, EngineError::NoEnclosingFor);
        case JumpTarget::ForEach: return require(open.forEachLoops > 0, EngineError::NoEnclosingForEach);
        case JumpTarget::Scan: return require(open.scanLoops > 0, EngineError::NoEnclosingScan);
        case JumpTarget::Try: return require(open.tries > 0, EngineError::NoEnclosingTry);
        case JumpTarget::Function:
            return require(inside(ProcKind::Function), EngineError::NoEnclosingFunction);
        case JumpTarget::Sub: return require(inside(ProcKind::Sub), EngineError::NoEnclosingSub);
        case JumpTarget::Method: return require(inside(ProcKind::Method), EngineError::NoEnclosingMethod);
        default: return require(inside(ProcKind::Event), EngineError::NoEnclosingEvent);
    }
}

// Reached when a reference has no value assigned to it. LET and SET make sense only with a value,
// so they are refused before the reference is looked at.
AstNode* MakeCallStatement(ParseState& state, SourceOffset offset, StatementKeyword keyword, AstExpr* call) {
    if (keyword == StatementKeyword::Let || keyword == StatementKeyword::Set) {
        FailAt(offset, EngineError::BadSubroutineCall);
    }
    // A reference that is not a call, such as a lone variable, does nothing as a statement and is
    // an error.
    if (!call->IsCall()) FailAt(offset, EngineError::NotProcedureCall);

    auto* statement = state.tree.NewAstNode<AstCallStatement>(offset);
    statement->call = &call->As<AstCall>();
    return statement;
}

AssignForm AssignFormOf(SourceOffset offset, StatementKeyword keyword) {
    switch (keyword) {
        case StatementKeyword::None: return AssignForm::Plain;
        case StatementKeyword::Let: return AssignForm::Let;
        case StatementKeyword::Set: return AssignForm::Set;
        // Any other keyword belongs to a call and cannot introduce an assignment. No return is
        // needed, since FailAt does not come back.
        default: FailAt(offset, EngineError::BadAssignment);
    }
}

}  // namespace

AstNode* MakeAssignOrCall(ParseState& state, SourceOffset offset, StatementKeyword keyword,
                          AstExpr* reference, const AssignTail& tail) {
    // The missing value is the only thing that tells a call from an assignment; the reference
    // itself is parsed alike for both.
    if (!tail.value) return MakeCallStatement(state, offset, keyword, reference);

    auto* statement = state.tree.NewAstNode<AstAssign>(offset);
    statement->form = AssignFormOf(offset, keyword);
    // The first reference leads the list: with further targets b and c, the reference a gives a,
    // b, c.
    statement->targets = AppendValues(ListOf(reference), tail.furtherTargets);
    statement->value = tail.value;
    return statement;
}

AstNode* MakeExit(ParseState& state, SourceOffset offset, JumpTarget target) {
    auto* statement = state.tree.NewAstNode<AstExit>(offset);
    statement->target = LoopTarget(state, offset, target);
    return statement;
}

AstNode* MakeContinue(ParseState& state, SourceOffset offset, JumpTarget target) {
    auto* statement = state.tree.NewAstNode<AstContinue>(offset);
    statement->target = LoopTarget(state, offset, target);
    return statement;
}

AstNode* MakeResume(ParseState& state, SourceOffset offset) {
    // The count is above zero only while the handlers of some TRY are being parsed, so RESUME in
    // the guarded body of an outermost TRY fails.
    if (state.nesting.exceptionParts == 0) FailAt(offset, EngineError::ResumeNotAllowed);
    return state.tree.NewAstNode<AstResume>(offset);
}

AstNode* MakeRaise(ParseState& state, SourceOffset offset, AstExpr* error) {
    // Only inside an exception part may the error be left out. A null error in the node therefore
    // always means a RAISE within a handler.
    if (!error && state.nesting.exceptionParts == 0) FailAt(offset, EngineError::RaiseNeedsErrorObject);
    auto* statement = state.tree.NewAstNode<AstRaise>(offset);
    statement->error = error;
    return statement;
}

AstNode* MakeFor(ParseState& state, SourceOffset offset, AstExpr* variable, AstExpr* start, AstExpr* limit,
                 AstExpr* step, const StatementList& body) {
    // The body is already built here, so its EXIT FOR and CONTINUE FOR statements were checked
    // while the loop still counted. Skipping this step would let such a statement pass after the
    // loop.
    --state.nesting.forLoops;
    auto* loop = state.tree.NewAstNode<AstFor>(offset);
    loop->variable = variable;
    loop->start = start;
    loop->limit = limit;
    loop->step = step;
    loop->body = body;
    return loop;
}

AstNode* MakeForEach(ParseState& state, SourceOffset offset, AstExpr* variable, AstExpr* collection,
                     const StatementList& body) {
    --state.nesting.forEachLoops;
    auto* loop = state.tree.NewAstNode<AstForEach>(offset);
    loop->variable = variable;
    loop->collection = collection;
    loop->body = body;
    return loop;
}

AstNode* MakeDo(ParseState& state, SourceOffset offset, const LoopCondition& head, const StatementList& body,
                const LoopCondition& tail) {
    --state.nesting.doLoops;
    // A condition may stand at the head or at the end, but not at both. With neither, both fields
    // of the node are null.
    if (head.condition && tail.condition) FailAt(offset, EngineError::TwoLoopConditions);
    auto* loop = state.tree.NewAstNode<AstDo>(offset);
    // At most one condition is left, so the OR picks its flag, provided that an absent condition
    // has isWhile false. An UNTIL at either end gives false.
    loop->isWhile = head.isWhile || tail.isWhile;
    loop->leadingCondition = head.condition;
    loop->body = body;
    loop->trailingCondition = tail.condition;
    return loop;
}

AstNode* MakeScan(ParseState& state, SourceOffset offset, AstExpr* collection, const StatementList& body) {
    --state.nesting.scanLoops;
    auto* loop = state.tree.NewAstNode<AstScan>(offset);
    loop->collection = collection;
    loop->body = body;
    return loop;
}

AstNode* MakeWith(ParseState& state, SourceOffset offset, AstExpr* object, const StatementList& body,
                  SourceOffset endOffset) {
    // Lowers the WITH level, so a member reference after the block no longer finds this object.
    // Those in the body worked out their depth while it was open.
    state.scopes.PopWithName();
    auto* statement = state.tree.NewAstNode<AstWith>(offset);
    statement->object = object;
    statement->body = body;
    statement->endOffset = endOffset;
    return statement;
}

// Never returns a name; the return type only lets the call stand where a name is expected.
AstName RepeatedWithName(SourceOffset offset) {
    FailAt(offset, EngineError::DuplicateWithName);
}

AstIf* MakeBranch(ParseState& state, SourceOffset offset, AstExpr* condition, const StatementList& body) {
    auto* branch = state.tree.NewAstNode<AstIf>(offset);
    branch->condition = condition;
    branch->body = body;
    return branch;
}

// Nests the branches: for conditions a, b and c, b becomes the else part of a, and c that of b.
// The ELSE body goes to the last branch, which is `first` when there are no others. It is empty if
// there was no ELSE.
AstNode* ChainBranches(AstIf* first, AstList<AstIf> further, const StatementList& elseBody) {
    AstIf* last = first;
    while (AstIf* branch = further.PopFront()) {
        last->elsePart.Append(branch);
        last = branch;
    }
    last->elsePart = elseBody;
    return first;
}

AstCaseValue* MakeCaseValue(ParseState& state, SourceOffset offset, AstExpr* value) {
    auto* item = state.tree.NewAstNode<AstCaseValue>(offset);
    item->form = CaseForm::Value;
    item->value = value;
    return item;
}

// Starts as a plain value and then changes the form, so `value` holds the operand to compare with.
AstCaseValue* MakeCaseComparison(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* value) {
    AstCaseValue* item = MakeCaseValue(state, offset, value);
    item->form = CaseForm::Comparison;
    item->comparison = code;
    return item;
}

// The common `value` field serves as the lower bound. The order of the two bounds is not checked
// here.
AstCaseValue* MakeCaseRange(ParseState& state, SourceOffset offset, AstExpr* lower, AstExpr* upper) {
    AstCaseValue* item = MakeCaseValue(state, offset, lower);
    item->form = CaseForm::Range;
    item->upper = upper;
    return item;
}

AstCase* MakeCase(ParseState& state, SourceOffset offset, const AstList<AstCaseValue>& values,
                  const StatementList& body) {
    auto* clause = state.tree.NewAstNode<AstCase>(offset);
    clause->values = values;
    clause->body = body;
    return clause;
}

AstNode* MakeSelect(ParseState& state, SourceOffset offset, AstExpr* selector,
                    const AstList<AstCase>& clauses) {
    auto* statement = state.tree.NewAstNode<AstSelect>(offset);
    statement->selector = selector;
    statement->clauses = clauses;
    return statement;
}

AstExceptionCase* MakeExceptionCase(ParseState& state, SourceOffset offset,
                                    const AstList<AstConstant>& labels, const StatementList& body) {
    auto* handler = state.tree.NewAstNode<AstExceptionCase>(offset);
    handler->labels = labels;
    handler->body = body;
    return handler;
}

AstList<AstExceptionCase> FinishExceptionPart(ParseState& state, SourceOffset offset,
                                              const AstList<AstExceptionCase>& handlers) {
    // Closes the handlers but not the TRY, whose own count falls only in MakeTry. Statements in a
    // handler therefore still count as inside the TRY, and EXIT TRY is allowed there.
    --state.nesting.exceptionParts;
    if (handlers.empty()) FailAt(offset, EngineError::EmptyExceptionPart);
    return handlers;
}

AstNode* MakeTry(ParseState& state, SourceOffset offset, const StatementList& body,
                 SourceOffset exceptionOffset, const AstList<AstExceptionCase>& handlers,
                 SourceOffset endOffset) {
    --state.nesting.tries;
    auto* statement = state.tree.NewAstNode<AstTry>(offset);
    statement->body = body;
    statement->handlers = handlers;
    statement->exceptionOffset = exceptionOffset;
    statement->endOffset = endOffset;
    return statement;
}

AstResizeTarget* MakeResizeTarget(ParseState& state, const WrittenVariable& written) {
    // A bare name must belong to a known variable and not to a constant, even without OPTION
    // EXPLICIT. With a sigil the check is skipped, and UseVariable may declare the variable on the
    // spot.
    if (written.sigil == Sigil::None &&
        (FindConstant(state, written.offset, written.name) ||
         !state.scopes.FindVariable(written.name, VariableSearch::Everywhere))) {
        FailAt(written.offset, EngineError::ResizeNeedsVariable);
    }
    auto* target = state.tree.NewAstNode<AstResizeTarget>(written.offset);
    target->item = &UseVariable(state, written);
    return target;
}

AstBounds* MakeBounds(ParseState& state, SourceOffset offset, AstExpr* lower, AstExpr* upper) {
    auto* bounds = state.tree.NewAstNode<AstBounds>(offset);
    bounds->lower = lower;
    // Takes the array base in force now, so an OPTION BASE that comes later does not change these
    // bounds. With a base of 1 and only the upper bound 10 written, `lower` is null and the
    // default 1 stands beside it.
    bounds->defaultLower = state.options.arrayBase;
    bounds->upper = upper;
    return bounds;
}

AstNode* MakeResize(ParseState& state, SourceOffset offset, const AstList<AstResizeTarget>& targets) {
    auto* statement = state.tree.NewAstNode<AstResize>(offset);
    statement->targets = targets;
    return statement;
}

}  // namespace engine::compiler
