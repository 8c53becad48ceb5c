// What the generated parser needs around it. Only the grammar includes this file.
#pragma once

#include <utility>

#include "engine/compiler/builders/array_literals.h"
#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/builders/declaration_builders.h"
#include "engine/compiler/builders/expression_builders.h"
#include "engine/compiler/builders/option_statements.h"
#include "engine/compiler/builders/procedure_builders.h"
#include "engine/compiler/builders/reference_builders.h"
#include "engine/compiler/builders/statement_builders.h"
#include "engine/compiler/builders/type_builders.h"
#include "engine/compiler/parser/parse_state.h"

// The stack has its full size from the start, so the parser never allocates and an exception can pass it.
#define YYINITDEPTH 500
#define YYMAXDEPTH YYINITDEPTH

#define YYLLOC_DEFAULT(current, rightSide, length) ((current) = (length) ? YYRHSLOC(rightSide, 1) : yylloc)

inline int yylex(YYSTYPE* value, YYLTYPE* location, engine::compiler::ParseState& state) {
    // Every token that has a value has a TokenValue, so any of their members of the union will do.
    const int token = state.NextToken(value->TOK_IDENT);
    *location = value->TOK_IDENT.offset;
    return token;
}

/// The result of yyparse tells what went wrong; this tells where: at the look-ahead.
inline void yyerror(const YYLTYPE* location, engine::compiler::ParseState& state, const char*) {
    state.BlameAt(*location);
}
