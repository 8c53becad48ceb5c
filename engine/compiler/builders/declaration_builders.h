// The DECLARE and INCLUDE statements. Constants and types are known from the end of their own item on;
// variables and procedures become known together when their DECLARE statement ends.
#pragma once

#include <cstdint>

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

inline constexpr std::int32_t kMemberAlignment = 4;

/// `lower` is null when the dimension starts at the array base.
AstDimension* MakeDimension(ParseState& state, SourceOffset offset, AstConstant* lower, AstConstant* upper);
AstNode* MakeVariableItem(ParseState& state, const WrittenVariable& written,
                          const AstList<AstDimension>& dimensions, const CompileType& type);
void FileDeclarations(ParseState& state, SourceOffset offset, AstConstant* libraryName,
                      const DeclaredItems& items);

AstExpr* RequireConstantOrList(SourceOffset offset, AstExpr* value);
void DeclareConstant(ParseState& state, SourceOffset offset, const AstName& name, const CompileType& type,
                     AstExpr* value);

AstTypeMember* MakeTypeMember(ParseState& state, SourceOffset offset, bool byRef, const AstName& name,
                              const AstList<AstDimension>& dimensions, const CompileType& type);
AstList<AstTypeMember> AddTypeMember(ParseState& state, AstList<AstTypeMember> members,
                                     AstTypeMember* member);
void DeclareType(ParseState& state, SourceOffset offset, const AstName& name, std::int32_t alignment,
                 const AstList<AstTypeMember>& members);

/// Has the environment read the declarations of the project that the constant names.
void IncludeDeclarations(ParseState& state, SourceOffset offset, AstConstant* projectName);

}  // namespace engine::compiler
