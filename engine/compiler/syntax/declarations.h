// Declaration nodes and the root of the tree. Parameters, members and dimensions are in source order;
// the root's lists and a procedure's locals are newest first.
#pragma once

#include <cstdint>

#include "engine/compiler/syntax/expressions.h"

namespace engine::compiler {

/// The scope keyword of a declaration. A finished node is Private or Public, or Static for a local.
enum class DeclScope : std::uint8_t { None, Private, Public, Static };

struct AstDimension : AstNode {
    static constexpr AstKind kKind = AST_DIMENSION;

    std::int32_t lower;
    std::int32_t upper;
};

enum class ItemRole : std::uint8_t { Local = 1, Global = 2, Parameter = 4, Result = 8 };

/// A variable, a parameter or a procedure's result.
struct AstItem : AstNode {
    static constexpr AstKind kKind = AST_ITEM;

    AstName name;  ///< The null name for a result.
    ItemRole role;
    CompileType type;  ///< Variant when the source gives none.
    DeclScope scope;
    AstList<AstDimension> dimensions;
    bool plainName;   ///< Declared without "%" or "$", so the bare name refers to it.
    bool isArray;     ///< Declared with dimensions or, as a parameter, with "()".
    bool referenced;  ///< Some statement or expression uses it.
};

struct AstTypeMember : AstNode {
    static constexpr AstKind kKind = AST_TYPE_MEMBER;

    AstName name;
    CompileType type;
    AstList<AstDimension> dimensions;
};

struct AstType : AstNode {
    static constexpr AstKind kKind = AST_TYPE;

    AstName name;
    std::int32_t index;  ///< From 1, in declaration order.
    DeclScope scope;
    std::int32_t alignment;
    AstList<AstTypeMember> members;
    bool referenced;  ///< Some AS clause names it.
};

struct AstConst : AstNode {
    static constexpr AstKind kKind = AST_CONST;

    AstName name;
    DeclScope scope;
    CompileType type;
    /// An AstConstant; an AstElementList for type associative array; an AstCall for type FUNCTION.
    AstExpr* value;
};

struct AstInclude : AstNode {
    static constexpr AstKind kKind = AST_INCLUDE;

    const CountedString* project;
};

struct AstLibrary : AstNode {
    static constexpr AstKind kKind = AST_LIBRARY;

    const CountedString* name;
    std::int32_t index;       ///< From 1, in filing order.
    std::int32_t matchIndex;  ///< Its index in the declaration records being read, else 0.
};

enum class ProcKind : std::uint8_t { Function, Sub, Method, Event, Text };

/// What a procedure's definition and its declaration have in common.
struct AstProc : AstNode {
    static constexpr AstKind kKind = AST_PROC;
    static constexpr std::int32_t kAnyArgumentCount = -1;

    DeclScope scope;
    ProcKind procKind;
    AstName name;  ///< The null name for the unit's implicit procedure.
    std::int32_t parameterCount;
    std::int32_t declaredArgumentCount;
    bool hasEllipsis;  ///< The parameter list ends with "...".
    AstList<AstItem> parameters;
    AstItem* result;  ///< Null for a SUB.

    // Definitions only.
    AstList<AstItem> locals;
    StatementList body;
    SourceOffset endOffset;  ///< kNoOffset for an implicit procedure without an END line.
};

struct AstProcDecl : AstProc {
    static constexpr AstKind kKind = AST_PROC_DECL;

    AstLibrary* library;
    const CountedString* alias;
    bool fromRecords;  ///< Read from declaration records, not from the source.
};

struct AstUnit : AstNode {
    static constexpr AstKind kKind = AST_UNIT;

    AstList<AstItem> variables;
    AstList<AstType> types;
    AstList<AstConst> constants;
    AstList<AstInclude> includes;
    AstList<AstProcDecl> declarations;
    AstList<AstProc> procedures;  ///< The implicit procedure, when there is one, is the first.
    AstList<AstLibrary> libraries;

    /// Holds the main statements. Null in declaration units and in empty expression and statement units.
    AstProc* implicitProcedure;
    AstExpr* expression;  ///< Of an expression unit.

    AstProc* methodOrEvent;
    AstProc* getProperty;
    AstProc* setProperty;
    AstProc* letProperty;
};

}  // namespace engine::compiler
