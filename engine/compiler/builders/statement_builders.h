// Statements. The grammar counts a block statement into ParseState::nesting where it opens, and its builder
// counts it out again, so that EXIT, CONTINUE, RESUME and RAISE are checked where they stand.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

/// An assignment when the tail has a value, else a call.
AstNode* MakeAssignOrCall(ParseState& state, SourceOffset offset, StatementKeyword keyword,
                          AstExpr* reference, const AssignTail& tail);

AstNode* MakeExit(ParseState& state, SourceOffset offset, JumpTarget target);
AstNode* MakeContinue(ParseState& state, SourceOffset offset, JumpTarget target);
AstNode* MakeResume(ParseState& state, SourceOffset offset);
AstNode* MakeRaise(ParseState& state, SourceOffset offset, AstExpr* error);

AstNode* MakeFor(ParseState& state, SourceOffset offset, AstExpr* variable, AstExpr* start, AstExpr* limit,
                 AstExpr* step, const StatementList& body);
AstNode* MakeForEach(ParseState& state, SourceOffset offset, AstExpr* variable, AstExpr* collection,
                     const StatementList& body);
AstNode* MakeDo(ParseState& state, SourceOffset offset, const LoopCondition& head, const StatementList& body,
                const LoopCondition& tail);
AstNode* MakeScan(ParseState& state, SourceOffset offset, AstExpr* collection, const StatementList& body);

AstNode* MakeWith(ParseState& state, SourceOffset offset, AstExpr* object, const StatementList& body,
                  SourceOffset endOffset);
[[noreturn]] AstName RepeatedWithName(SourceOffset offset);

AstIf* MakeBranch(ParseState& state, SourceOffset offset, AstExpr* condition, const StatementList& body);
/// Hangs each ELSEIF branch on the one before it, and the ELSE body on the last.
AstNode* ChainBranches(AstIf* first, AstList<AstIf> further, const StatementList& elseBody);

AstCaseValue* MakeCaseValue(ParseState& state, SourceOffset offset, AstExpr* value);
AstCaseValue* MakeCaseComparison(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* value);
AstCaseValue* MakeCaseRange(ParseState& state, SourceOffset offset, AstExpr* lower, AstExpr* upper);
AstCase* MakeCase(ParseState& state, SourceOffset offset, const AstList<AstCaseValue>& values,
                  const StatementList& body);
AstNode* MakeSelect(ParseState& state, SourceOffset offset, AstExpr* selector,
                    const AstList<AstCase>& clauses);

AstExceptionCase* MakeExceptionCase(ParseState& state, SourceOffset offset,
                                    const AstList<AstConstant>& labels, const StatementList& body);
AstList<AstExceptionCase> FinishExceptionPart(ParseState& state, SourceOffset offset,
                                              const AstList<AstExceptionCase>& handlers);
AstNode* MakeTry(ParseState& state, SourceOffset offset, const StatementList& body,
                 SourceOffset exceptionOffset, const AstList<AstExceptionCase>& handlers,
                 SourceOffset endOffset);

AstResizeTarget* MakeResizeTarget(ParseState& state, const WrittenVariable& written);
/// `lower` is null when the dimension starts at the array base.
AstBounds* MakeBounds(ParseState& state, SourceOffset offset, AstExpr* lower, AstExpr* upper);
AstNode* MakeResize(ParseState& state, SourceOffset offset, const AstList<AstResizeTarget>& targets);

}  // namespace engine::compiler
