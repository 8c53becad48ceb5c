// Statement nodes. Their lists are in source order, and what the source may omit is null or empty.
#pragma once

#include <cstdint>

#include "engine/compiler/syntax/expressions.h"

namespace engine::compiler {

enum class AssignForm : std::uint8_t { Plain, Let, Set };

struct AstAssign : AstNode {
    static constexpr AstKind kKind = AST_ASSIGN;

    AssignForm form;
    ExprList targets;
    AstExpr* value;
};

struct AstCallStatement : AstNode {
    static constexpr AstKind kKind = AST_CALL_STMT;

    AstCall* call;
};

struct AstStop : AstNode {
    static constexpr AstKind kKind = AST_STOP;
};

enum class JumpTarget : std::uint8_t { Do = 1, For, ForEach, Scan, Function, Sub, Method, Event, Try };

struct AstExit : AstNode {
    static constexpr AstKind kKind = AST_EXIT;

    JumpTarget target;
};

struct AstContinue : AstNode {
    static constexpr AstKind kKind = AST_CONTINUE;

    JumpTarget target;  ///< One of the four loops.
};

struct AstResume : AstNode {
    static constexpr AstKind kKind = AST_RESUME;
};

struct AstRaise : AstNode {
    static constexpr AstKind kKind = AST_RAISE;

    AstExpr* error;
};

struct AstBounds : AstNode {
    static constexpr AstKind kKind = AST_BOUNDS;

    AstExpr* lower;
    std::int32_t defaultLower;  ///< The array base, which stands in for a null `lower`.
    AstExpr* upper;
};

struct AstResizeTarget : AstNode {
    static constexpr AstKind kKind = AST_RESIZE_TARGET;

    AstItem* item;
    AstList<AstBounds> bounds;
};

struct AstResize : AstNode {
    static constexpr AstKind kKind = AST_RESIZE;

    AstList<AstResizeTarget> targets;
};

/// Has at most one of the two conditions.
struct AstDo : AstNode {
    static constexpr AstKind kKind = AST_DO;

    bool isWhile;  ///< False for UNTIL.
    AstExpr* leadingCondition;
    StatementList body;
    AstExpr* trailingCondition;
};

/// An ELSEIF part is an AstIf that stands alone in the else part of the branch before it.
struct AstIf : AstNode {
    static constexpr AstKind kKind = AST_IF;

    AstExpr* condition;
    StatementList body;
    StatementList elsePart;

    /// The branch that continues the chain, or null when `elsePart` is the ELSE body.
    const AstIf* NextBranch() const {
        return elsePart.size() == 1 && elsePart.first->kind == AST_IF ? &elsePart.first->As<AstIf>()
                                                                      : nullptr;
    }
};

enum class CaseForm : std::uint8_t { Value, Comparison, Range };

struct AstCaseValue : AstNode {
    static constexpr AstKind kKind = AST_CASE_VALUE;

    CaseForm form;
    OperatorCode comparison;  ///< Comparison only.
    AstExpr* value;           ///< The lower bound of a range.
    AstExpr* upper;           ///< Range only.
};

struct AstCase : AstNode {
    static constexpr AstKind kKind = AST_CASE;

    AstList<AstCaseValue> values;  ///< Empty for CASE ELSE, which is the last clause.
    StatementList body;
};

struct AstSelect : AstNode {
    static constexpr AstKind kKind = AST_SELECT;

    AstExpr* selector;
    AstList<AstCase> clauses;
};

struct AstFor : AstNode {
    static constexpr AstKind kKind = AST_FOR;

    AstExpr* variable;
    AstExpr* start;
    AstExpr* limit;
    AstExpr* step;
    StatementList body;
};

struct AstForEach : AstNode {
    static constexpr AstKind kKind = AST_FOREACH;

    AstExpr* variable;
    AstExpr* collection;
    StatementList body;
};

struct AstScan : AstNode {
    static constexpr AstKind kKind = AST_SCAN;

    AstExpr* collection;
    StatementList body;
};

struct AstWith : AstNode {
    static constexpr AstKind kKind = AST_WITH;

    AstExpr* object;
    StatementList body;
    SourceOffset endOffset;
};

struct AstExceptionCase : AstNode {
    static constexpr AstKind kKind = AST_EXCEPTION_CASE;

    AstList<AstConstant> labels;  ///< Strings, as written. Empty for CASE ELSE, which is the last clause.
    StatementList body;
};

struct AstTry : AstNode {
    static constexpr AstKind kKind = AST_TRY;

    StatementList body;
    AstList<AstExceptionCase> handlers;  ///< Empty without an EXCEPTION part.
    SourceOffset exceptionOffset;
    SourceOffset endOffset;
};

}  // namespace engine::compiler
