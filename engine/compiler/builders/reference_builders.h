// References: a primary, such as a variable, a name or an object, and the postfixes that follow it. A
// postfix is first built on its own, without the value that it applies to; ChainPostfix then joins them.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

/// The unit's constant of that name, else that of a type library, else null.
const AstConst* FindConstant(ParseState& state, SourceOffset offset, const AstName& name);
/// The variable, marked as referenced. Unless OPTION EXPLICIT forbids it, its first use declares it.
AstItem& UseVariable(ParseState& state, const WrittenVariable& written);

AstExpr* MakeVariableRef(ParseState& state, const WrittenVariable& written);
AstExpr* MakeResultRef(ParseState& state, SourceOffset offset);
/// A procedure by its name, or DEFAULT for the null name.
AstExpr* MakeNameRef(ParseState& state, SourceOffset offset, const AstName& name);
/// The procedure that the constant's text names. Uses the constant up.
AstExpr* MakeNameRefFromConstant(ParseState& state, AstConstant& constant);
/// A bare name is a constant, or a variable that was declared with a bare name, or else a procedure.
AstExpr* ResolveIdentifier(ParseState& state, SourceOffset offset, const AstName& name);

AstObject* MakeObject(ParseState& state, SourceOffset offset, ObjectForm form);
AstExpr* MakeRegisteredObject(ParseState& state, const TokenValue& name);
AstExpr* MakeWithObject(ParseState& state, SourceOffset offset, int withLevel);
/// "..member": a member postfix applied to the innermost WITH object.
AstExpr* MakeWithMember(ParseState& state, SourceOffset offset, AstExpr* member);
void AddPathSegment(ParseState& state, const AstName& segment);
AstExpr* MakeObjectPath(ParseState& state, SourceOffset offset, const AstName& firstSegment);
AstCellReference* MakeCellReference(ParseState& state, SourceOffset offset, const CountedString* sheetName,
                                    const CountedString* secondSheetName);

// Postfixes. A bracketed name can also be a primary.
AstExpr* MakeBracketMember(ParseState& state, const TokenValue& name);
AstExpr* MakeArgumentPostfix(ParseState& state, SourceOffset offset, const ExprList& arguments);
AstExpr* MakeMember(ParseState& state, SourceOffset offset, const AstName& name);
AstExpr* MakeComputedMember(ParseState& state, SourceOffset offset, AstExpr* name);
AstExpr* ChainPostfix(ParseState& state, AstExpr* primary, ExprList postfixes);

/// A call of a function value, as yet without arguments.
AstCall* MakeValueCall(ParseState& state, SourceOffset offset, AstExpr* callee);
/// Adds the argument after a comma. An omitted argument, on either side of it, is nil.
ExprList AddArgument(ParseState& state, ExprList arguments, SourceOffset commaOffset, AstExpr* argument);

}  // namespace engine::compiler
