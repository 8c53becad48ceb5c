// Units and procedures: the implicit procedure that holds a unit's own code, definitions, TEXT procedures,
// declarations and their signatures. A definition is open from the end of its header to its END.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

void BeginImplicitProcedure(ParseState& state, SourceOffset offset, ProcKind kind);
void SetMainStatements(ParseState& state, const StatementList& statements);
void SetMainEnd(ParseState& state, SourceOffset offset);
void FinishUnit(ParseState& state);
void FinishExpressionUnit(ParseState& state, AstExpr* expression);

AstItem* MakeParameter(ParseState& state, bool byRef, const WrittenVariable& written, bool isArray,
                       const CompileType& type);
AstList<AstItem> AddParameter(ParseState& state, AstList<AstItem> parameters, AstItem* parameter);
/// The signature with the result type of an AS clause, if there is one.
Signature WithResult(ParseState& state, Signature signature, SourceOffset offset, const CompileType& type);

/// A METHOD or EVENT is always private and must not say so.
void CheckVisibility(SourceOffset offset, DeclScope visibility, ProcKind kind);
/// Checks the header against what is known of its name and opens the procedure.
AstProc* MakeProcedureNode(ParseState& state, SourceOffset offset, DeclScope visibility, ProcKind kind,
                           const AstName& name, const Signature& signature);
AstProc* FinishProcedure(ParseState& state, AstProc* procedure, const StatementList& body,
                         SourceOffset endOffset, ProcKind endKind);

void BeginTextBlock(ParseState& state);
void AddTextLine(ParseState& state, const CountedString& line);
/// A function whose body assigns the block's lines to its result.
AstProc* MakeTextProcedure(ParseState& state, SourceOffset offset, DeclScope visibility, const AstName& name,
                           SourceOffset endOffset);

AstNode* MakeProcedureDeclaration(ParseState& state, SourceOffset offset, ProcKind kind, const AstName& name,
                                  const Signature& signature, AstConstant* alias);

}  // namespace engine::compiler
