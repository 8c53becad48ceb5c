/* The grammar of the macro language. Actions only call the builders of engine/compiler/builders, which
 * throw on the first error, so there is no error recovery and no value on the stack needs freeing.
 *
 * Empty rules named ...Begin, ...Done, ...Mark or ...Check run an action in the middle of another rule.
 * Several of them steer the scanner and so must be reduced before the next token is read: the tables have
 * to stay LALR with default reductions.
 *
 * A location is the offset of a symbol's first character; an empty rule stands at the look-ahead.
 */

%require "3.6"
%define api.pure full
%define api.token.prefix {TOK_}
%define api.value.type union
%define api.location.type {front::SourceOffset}
%define lr.type lalr
%define lr.default-reduction most
%locations
%param {front::ParseState& state}

/* An identifier or a string before ":" starts a range of sheets; it is never the operator's left side. */
%expect 2

%code requires {
#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/scanner/token_value.h"

namespace engine::compiler {
class ParseState;
}

namespace front = engine::compiler;
}

%code {
#include "engine/compiler/grammar/grammar_support.h"

using namespace engine::compiler;
}

%start Unit

/* The build fills in the numbers from engine/compiler/scanner/tokens.h, which the scanner returns. */
%token @TOKEN_NUMBERS@
%type <front::TokenValue>
    NUMBER STRING PREFIXED_NUMBER DATE_LITERAL TIME_LITERAL DATETIME_LITERAL INTERVAL_LITERAL CELL_REF
    BRACKET_NAME IDENT OBJECT_NAME WITH_NAME TEXT_LINE

%left OR
%left AND
%precedence NOT
%left XORB
%left ORB
%left ANDB
%precedence NOTB
%left IN LIKE MATCH
%left '>' GE '<' LE '=' NE IS
%left '&'
%left '+' '-'
%left '*' '/' DIV MOD
%precedence AS
%precedence SIGN
%left '^'
%precedence '%'
%left DOUBLE_COLON
%left ':'

%type <bool> VarArgTail ArrayMark ByRefOpt CompareMode BooleanKeyword
%type <std::int32_t> TypeAlignment
%type <const engine::CountedString*> CellName SheetName
%type <front::AstName> MemberName WithNameOpt ObjectPath KeywordFunctionName
%type <front::WrittenVariable> ParameterName VariableName
%type <front::DeclScope> Visibility
%type <front::ProcKind> ProcedureKind ProcedureEnd
%type <front::JumpTarget> LoopKind ExitTarget
%type <front::OperatorCode> CaseOperator ShorthandCompare ShorthandMatch
%type <front::StatementKeyword> AssignKeyword
%type <front::CompileType> AsClause TypeSpec
%type <front::TypeArguments> TypeArguments TypeArgumentList
%type <front::Signature> ParameterPart ParameterList DeclaredSignature
%type <front::LoopCondition> DoHeadCondition DoTailCondition
%type <front::AssignTail> AssignOrCallTail
%type <front::WrittenKey> NamedArgumentKey
%type <front::ThirdComponent> PointThirdOpt PolarThirdOpt
%type <front::WrittenElement> ArrayElement
%type <front::GrowingElements> ArrayElementList
%type <front::AstProc*> ProcedureHeaderDone ProcedureDefinition
%type <front::AstItem*> Parameter
%type <front::AstDimension*> Dimension
%type <front::AstTypeMember*> TypeMember
%type <front::AstExceptionCase*> ExceptionCase ExceptionElse
%type <front::AstCase*> CaseClause CaseElse
%type <front::AstCaseValue*> CaseValue
%type <front::AstIf*> ElseIfPart
%type <front::AstResizeTarget*> ResizeItem ResizeTarget
%type <front::AstBounds*> ResizeBound
%type <front::AstElement*> NamedArgument
%type <front::AstCellReference*> CellReference SheetPart SheetRange
%type <front::AstNode*> ProcedureDeclaration VariableItem Statement AssignOrCallStatement IfStatement
    ForStatement ForEachStatement ScanStatement WithStatement DoStatement SelectStatement ExitStatement
    ContinueStatement StopStatement ResumeStatement RaiseStatement ResizeStatement TryStatement
%type <front::AstConstant*> ConstantExpression TypeArgument LibraryClause AliasClause
%type <front::AstExpr*> Expression ConstValue StepClause LoopVariable ScanExpressionOpt RaiseExpressionOpt
    Reference Primary Postfix AssignValue AssignTarget PositionalArgument KeywordFunctionCall
    ComparisonShorthand FexpSubjectDone FexpExpression PointLiteral PointComponentOpt ArrayLiteral
%type <front::ExprList> PostfixList Arguments ArgumentList PositionalArguments BareArgumentsOpt
    BareArgumentList
%type <front::StatementList> StatementBlock StatementList ElsePart
%type <front::DeclaredItems> DeclareBody DeclareItemsOpt DeclareItems DeclareItem DeclareItemBody
    VariableDeclaration VariableList
%type <front::AstList<front::AstItem>> Parameters
%type <front::AstList<front::AstDimension>> DimensionsOpt DimensionList
%type <front::AstList<front::AstTypeMember>> TypeMemberList
%type <front::AstList<front::AstExceptionCase>> ExceptionPart ExceptionCaseList
%type <front::AstList<front::AstConstant>> ExceptionLabelList
%type <front::AstList<front::AstCase>> CaseClauseList
%type <front::AstList<front::AstCaseValue>> CaseValueList
%type <front::AstList<front::AstIf>> ElseIfList
%type <front::AstList<front::AstResizeTarget>> ResizeList
%type <front::AstList<front::AstBounds>> ResizeBounds ResizeBoundList
%type <front::AstList<front::AstElement>> NamedArguments

%%

/* ---- Units ---- */

ExprUnitStart: %empty { BeginImplicitProcedure(state, @$, ProcKind::Function); };
Unit:
    START_EXPRESSION ExprUnitStart Expression { FinishExpressionUnit(state, $3); }
  | START_EXPRESSION;
ModuleStart: %empty { BeginImplicitProcedure(state, @$, ProcKind::Sub); };
Unit: START_MODULE ModuleStart ModuleBody { FinishUnit(state); };
StatementUnitStart: %empty { BeginImplicitProcedure(state, @$, ProcKind::Function); };
Unit:
    START_STATEMENT StatementUnitStart Statement { SetMainStatements(state, ListOf($3)); FinishUnit(state); }
  | START_STATEMENT
  | START_DECLARATIONS DeclarationOnlyList
  | START_DECLARATIONS;

Eos: END_OF_STATEMENT;
MemberNameMark: %empty { state.scanner.flags.memberName = true; };
MemberName: MemberNameMark IDENT { state.scanner.flags.memberName = false; $$ = $2.name; };

ModuleBody:
    %empty
  | DeclarationList ModuleBodyAfterDecls
  | StatementList ModuleBodyAfterStatements { SetMainStatements(state, $1); }
  | END Eos TrailingDecls                   { SetMainEnd(state, @1); };
ModuleBodyAfterDecls:
    %empty
  | StatementList ModuleBodyAfterStatements { SetMainStatements(state, $1); }
  | END Eos TrailingDecls                   { SetMainEnd(state, @1); };
ModuleBodyAfterStatements:
    %empty
  | END Eos TrailingDecls { SetMainEnd(state, @1); }
  | DeclarationList;
TrailingDecls: %empty | DeclarationList;
DeclarationList: Declaration Eos | DeclarationList Declaration Eos;
Declaration:
    ProcedureDefinition { state.tree.Scope().FileDefinition(*$1); }
  | DeclarationStatement;
DeclarationOnlyList: DeclarationStatement Eos | DeclarationOnlyList DeclarationStatement Eos;
DeclarationStatement: DeclareStatement | IncludeStatement | OptionStatement;

/* ---- Procedures ---- */

/* These two read the symbols that stand before them in ProcedureDefinition. */
ProcedureKindCheck:
    %empty { CheckVisibility(@0, $<DeclScope>-1, $<ProcKind>0); };
ProcedureHeaderDone:
    %empty
        { $$ = MakeProcedureNode(state, @-5, $<DeclScope>-5, $<ProcKind>-4, $<AstName>-2, $<Signature>-1); };
ProcedureDefinition:
    Visibility ProcedureKind ProcedureKindCheck MemberName ParameterPart Eos ProcedureHeaderDone
    ProcedureDeclarations StatementBlock ProcedureEnd { $$ = FinishProcedure(state, $7, $9, @10, $10); };
TextBlockBegin: %empty { BeginTextBlock(state); };
TextBlockEnd: %empty { state.scanner.flags.textBlock = false; };
ProcedureDefinition:
    Visibility TEXT TextBlockBegin IDENT Eos TextLines TextBlockEnd TextEnd
        { $$ = MakeTextProcedure(state, @1, $1, $4.name, @8); };
ProcedureDeclarations: %empty | ProcedureDeclarations DeclareStatement Eos;
Visibility:
    %empty  { $$ = DeclScope::None; }
  | PUBLIC  { $$ = DeclScope::Public; }
  | PRIVATE { $$ = DeclScope::Private; };
ProcedureKind:
    FUNCTION { $$ = ProcKind::Function; }
  | SUB      { $$ = ProcKind::Sub; }
  | METHOD   { $$ = ProcKind::Method; }
  | EVENT    { $$ = ProcKind::Event; };
ProcedureEnd:
    END               { $$ = state.scopes.CurrentProc()->procKind; }
  | END ProcedureKind { $$ = $2; };

ExceptionPart: %empty { $$ = {}; };
ExceptionPartBegin: %empty { ++state.nesting.exceptionParts; };
ExceptionPart:
    EXCEPTION ExceptionPartBegin Eos ExceptionCaseList ExceptionElse
        { $$ = FinishExceptionPart(state, @1, Append($4, $5)); };
ExceptionCaseList:
    %empty                          { $$ = {}; }
  | ExceptionCaseList ExceptionCase { $$ = Append($1, $2); };
ExceptionCase: CASE ExceptionLabelList Eos StatementBlock { $$ = MakeExceptionCase(state, @1, $2, $4); };
ExceptionElse:
    %empty                       { $$ = nullptr; }
  | CASE ELSE Eos StatementBlock { $$ = MakeExceptionCase(state, @1, {}, $4); };
ExceptionLabelList:
    ConstantExpression                        { $$ = ListOf(ConvertConstantToText(state, $1)); }
  | ExceptionLabelList ',' ConstantExpression { $$ = Append($1, ConvertConstantToText(state, $3)); };

TextLines: %empty | TextLineList;
TextLineList:
    TEXT_LINE TextLineEnd              { AddTextLine(state, *$1.text); }
  | TextLineList TEXT_LINE TextLineEnd { AddTextLine(state, *$2.text); };
TextLineEnd: %empty | END_OF_STATEMENT;
TextEnd: END TEXT | END;

/* ---- Parameters and types ---- */

ParameterPart:
    ParameterList
  | '(' ParameterList ')' AsClause { $$ = WithResult(state, $2, @4, $4); };
ParameterList:
    %empty                { $$ = {}; }
  | Ellipsis              { $$ = {{}, nullptr, true}; }
  | Parameters VarArgTail { $$ = {$1, nullptr, $2}; };
Parameters:
    Parameter                { $$ = AddParameter(state, {}, $1); }
  | Parameters ',' Parameter { $$ = AddParameter(state, $1, $3); };
Parameter: ByRefOpt ParameterName ArrayMark AsClause { $$ = MakeParameter(state, $1, $2, $3, $4); };
ArrayMark:
    %empty  { $$ = false; }
  | '(' ')' { $$ = true; };
ParameterName:
    '%' MemberName { $$ = {@1, Sigil::Local, $2}; }
  | IDENT          { $$ = {@1, Sigil::None, $1.name}; };
VarArgTail:
    %empty       { $$ = false; }
  | ',' Ellipsis { $$ = true; };
Ellipsis: '.' '.' '.' { state.scanner.flags.memberName = false; };

AsClause:
    %empty      { $$ = kNoType; }
  | AS TypeSpec { $$ = $2; };
TypeSpec:
    IDENT TypeArguments  { $$ = MakeTypeFromName(state, $1, $2); }
  | BINARY TypeArguments { $$ = MakeBinaryType(state, @1, $2); }
  | FUNCTION             { $$ = CompileType::Of(kFunctionType); };
TypeArguments:
    %empty                   { $$ = {}; }
  | '(' TypeArgumentList ')' { $$ = $2; };
TypeArgumentList:
    TypeArgument                      { $$ = AddTypeArgument({}, $1); }
  | TypeArgumentList ',' TypeArgument { $$ = AddTypeArgument($1, $3); };
TypeArgument:
    %empty { $$ = nullptr; }
  | ConstantExpression;

/* ---- DECLARE ---- */

DeclareStatement: DECLARE LibraryClause DeclareBody { FileDeclarations(state, @1, $2, $3); };
LibraryClause:
    %empty                     { $$ = nullptr; }
  | LIBRARY ConstantExpression { $$ = $2; };
DeclareBody:
    BEGIN Eos DeclareItemsOpt DeclareEnd { $$ = $3; }
  | DeclareItem;
DeclareEnd: END | END DECLARE;
DeclareItemsOpt:
    %empty { $$ = {}; }
  | DeclareItems;
DeclareItems:
    DeclareItem Eos              { $$ = $1; }
  | DeclareItems DeclareItem Eos { $$ = AppendValues($1, $2); };
DeclareItem: ScopeKeyword DeclareItemBody { $$ = $2; };
ScopeKeyword:
    %empty  { state.context.SetDeclarationScope(DeclScope::None); }
  | PRIVATE { state.context.SetDeclarationScope(DeclScope::Private); }
  | PUBLIC  { state.context.SetDeclarationScope(DeclScope::Public); }
  | STATIC  { state.context.SetDeclarationScope(DeclScope::Static); };
DeclareItemBody:
    VariableDeclaration
  | ProcedureDeclaration { $$ = ListOf($1); }
  | ConstDeclaration     { $$ = {}; }
  | TypeDefinition       { $$ = {}; };

VariableDeclaration: VARIABLE VariableList { $$ = $2; };
VariableList:
    VariableItem                  { $$ = ListOf($1); }
  | VariableList ',' VariableItem { $$ = Append($1, $3); };
VariableItem: VariableName DimensionsOpt AsClause { $$ = MakeVariableItem(state, $1, $2, $3); };
VariableName:
    '%' MemberName { $$ = {@1, Sigil::Local, $2}; }
  | '$' MemberName { $$ = {@1, Sigil::Global, $2}; }
  | IDENT          { $$ = {@1, Sigil::None, $1.name}; };
DimensionsOpt:
    %empty                { $$ = {}; }
  | '(' DimensionList ')' { $$ = $2; };
DimensionList:
    Dimension                   { $$ = ListOf($1); }
  | DimensionList ',' Dimension { $$ = Append($1, $3); };
Dimension:
    ConstantExpression                       { $$ = MakeDimension(state, @1, nullptr, $1); }
  | ConstantExpression TO ConstantExpression { $$ = MakeDimension(state, @1, $1, $3); };

ProcedureDeclaration:
    ProcedureKind IDENT DeclaredSignature AliasClause
        { $$ = MakeProcedureDeclaration(state, @1, $1, $2.name, $3, $4); };
AliasClause:
    %empty                   { $$ = nullptr; }
  | ALIAS ConstantExpression { $$ = $2; };
DeclaredSignature: '(' ParameterList ')' AsClause { $$ = WithResult(state, $2, @4, $4); };

ConstDeclaration: CONST ConstList;
ConstList: ConstItem | ConstList ',' ConstItem;
ConstValue: Expression { $$ = RequireConstantOrList(@1, $1); };
ConstItem: IDENT AsClause '=' ConstValue { DeclareConstant(state, @1, $1.name, $2, $4); };

TypeDefinition:
    TYPE IDENT TypeAlignment Eos TypeMemberList TypeEnd { DeclareType(state, @1, $2.name, $3, $5); };
TypeAlignment: %empty { $$ = kMemberAlignment; };
TypeEnd: END | END TYPE;
TypeMemberList:
    %empty                        { $$ = {}; }
  | TypeMemberList TypeMember Eos { $$ = AddTypeMember(state, $1, $2); };
TypeMember: ByRefOpt IDENT DimensionsOpt AsClause { $$ = MakeTypeMember(state, @2, $1, $2.name, $3, $4); };
ByRefOpt:
    %empty { $$ = false; }
  | BYREF  { $$ = true; };

/* ---- INCLUDE and OPTION ---- */

IncludeStatement: INCLUDE IncludeScope IncludeList;
IncludeScope:
    %empty  { state.context.SetDeclarationScope(DeclScope::Private); }
  | PUBLIC  { state.context.SetDeclarationScope(DeclScope::Public); }
  | PRIVATE { state.context.SetDeclarationScope(DeclScope::Private); };
IncludeList: IncludeItem | IncludeList ',' IncludeItem;
IncludeItem: ConstantExpression { IncludeDeclarations(state, @1, $1); };

/* An option's errors stand at the word OPTION, which is location 0 in its rules. */
OptionStatement: OPTION OptionBody;
OptionBody:
    EXPLICIT                              { OptionExplicit(state, @0); }
  | SPREADSHEET NUMBER                    { OptionSpreadsheet(state, @0, $2); }
  | COMPARE CompareMode CompareStrictness { OptionCompare(state, @0, $2); }
  | BASE NUMBER                           { OptionBase(state, @0, $2); }
  | BINARY NUMBER                         { OptionBinary(state, @0, $2); }
  | MATCH                                 { OptionMatch(state, @0); }
  | IDENT NUMBER                          { OptionByKeyword(state, @0, $1, $2); };
CompareMode:
    BINARY { $$ = false; }
  | TEXT   { $$ = true; };
CompareStrictness:
    %empty
  | ',' NUMBER { OptionCompareStrictness(state, @-2, $2); };

/* ---- Statements ---- */

StatementBlock:
    %empty { $$ = {}; }
  | StatementList;
StatementList:
    Statement Eos               { $$ = ListOf($1); }
  | StatementList Statement Eos { $$ = Append($1, $2); };
Statement:
    AssignOrCallStatement | IfStatement | ForStatement | ForEachStatement | ScanStatement | WithStatement
  | DoStatement | SelectStatement | ExitStatement | ContinueStatement | StopStatement | ResumeStatement
  | RaiseStatement | ResizeStatement | TryStatement;

LoopKind:
    DO      { $$ = JumpTarget::Do; }
  | FOR     { $$ = JumpTarget::For; }
  | FOREACH { $$ = JumpTarget::ForEach; }
  | SCAN    { $$ = JumpTarget::Scan; };
ContinueStatement: CONTINUE LoopKind { $$ = MakeContinue(state, @1, $2); };
ExitTarget:
    DO       { $$ = JumpTarget::Do; }
  | FOR      { $$ = JumpTarget::For; }
  | FOREACH  { $$ = JumpTarget::ForEach; }
  | SCAN     { $$ = JumpTarget::Scan; }
  | FUNCTION { $$ = JumpTarget::Function; }
  | SUB      { $$ = JumpTarget::Sub; }
  | METHOD   { $$ = JumpTarget::Method; }
  | EVENT    { $$ = JumpTarget::Event; }
  | TRY      { $$ = JumpTarget::Try; };
ExitStatement: EXIT ExitTarget { $$ = MakeExit(state, @1, $2); };

TryBegin: %empty { ++state.nesting.tries; };
TryStatement:
    TRY TryBegin Eos StatementBlock ExceptionPart TryEnd
        { $$ = MakeTry(state, @1, $4, @5, $5, @6); };
TryEnd: END | END TRY;

ForBegin: %empty { ++state.nesting.forLoops; };
ForStatement:
    FOR LoopVariable '=' Expression TO Expression StepClause ForBegin Eos StatementBlock NEXT
        { $$ = MakeFor(state, @1, $2, $4, $6, $7, $10); };
StepClause:
    %empty          { $$ = nullptr; }
  | STEP Expression { $$ = $2; };
LoopVariable:
    '%' MemberName { $$ = MakeVariableRef(state, {@1, Sigil::Local, $2}); }
  | '$' MemberName { $$ = MakeVariableRef(state, {@1, Sigil::Global, $2}); }
  | IDENT          { $$ = MakeVariableRef(state, {@1, Sigil::None, $1.name}); };

ForEachBegin: %empty { ++state.nesting.forEachLoops; };
ForEachStatement:
    FOREACH LoopVariable IN Expression ForEachBegin Eos StatementBlock NEXT
        { $$ = MakeForEach(state, @1, $2, $4, $7); };

DoBegin: %empty { ++state.nesting.doLoops; };
DoStatement:
    DO DoHeadCondition DoBegin Eos StatementBlock LOOP DoTailCondition
        { $$ = MakeDo(state, @1, $2, $5, $7); };
DoHeadCondition:
    %empty           { $$ = {}; }
  | WHILE Expression { $$ = {$2, true}; }
  | UNTIL Expression { $$ = {$2, false}; };
DoTailCondition:
    %empty           { $$ = {}; }
  | UNTIL Expression { $$ = {$2, false}; }
  | WHILE Expression { $$ = {$2, true}; };

ScanBegin: %empty { ++state.nesting.scanLoops; };
ScanStatement: SCAN ScanExpressionOpt ScanBegin Eos StatementBlock NEXT { $$ = MakeScan(state, @1, $2, $5); };
ScanExpressionOpt:
    %empty { $$ = nullptr; }
  | Expression;

WithBegin: %empty { state.scopes.PushWithName($<AstName>0); };
WithStatement:
    WITH Expression WithNameOpt WithBegin Eos StatementBlock WithEnd
        { $$ = MakeWith(state, @1, $2, $6, @7); };
WithNameOpt:
    %empty   { $$ = {}; }
  | TO IDENT { $$ = $2.name; };
WithEnd: END | END WITH;

SelectStatement:
    SELECT CASE Expression Eos CaseClauseList CaseElse SelectEnd
        { $$ = MakeSelect(state, @1, $3, Append($5, $6)); };
SelectEnd: END | END SELECT;
CaseClauseList:
    %empty                    { $$ = {}; }
  | CaseClauseList CaseClause { $$ = Append($1, $2); };
CaseClause: CASE CaseValueList Eos StatementBlock { $$ = MakeCase(state, @1, $2, $4); };
CaseElse:
    %empty                       { $$ = nullptr; }
  | CASE ELSE Eos StatementBlock { $$ = MakeCase(state, @1, {}, $4); };
CaseValueList:
    CaseValue                   { $$ = ListOf($1); }
  | CaseValueList ',' CaseValue { $$ = Append($1, $3); };
CaseOperator:
    GE    { $$ = OperatorCode::GreaterEqual; }
  | LE    { $$ = OperatorCode::LessEqual; }
  | NE    { $$ = OperatorCode::NotEqual; }
  | '>'   { $$ = OperatorCode::Greater; }
  | '<'   { $$ = OperatorCode::Less; }
  | '='   { $$ = OperatorCode::Equal; }
  | IN    { $$ = OperatorCode::In; }
  | LIKE  { $$ = OperatorCode::Like; }
  | MATCH { $$ = OperatorCode::Match; }
  | IS    { $$ = OperatorCode::Is; };
CaseValue:
    Expression                 { $$ = MakeCaseValue(state, @1, $1); }
  | IS CaseOperator Expression { $$ = MakeCaseComparison(state, @1, $2, $3); }
  | Expression TO Expression   { $$ = MakeCaseRange(state, @1, $1, $3); };

IfStatement:
    IF Expression ThenOpt Eos StatementBlock ElseIfList ElsePart IfEnd
        { $$ = ChainBranches(MakeBranch(state, @1, $2, $5), $6, $7); };
IfEnd: END | END IF;
ThenOpt: %empty | THEN;
ElseIfList:
    %empty                { $$ = {}; }
  | ElseIfList ElseIfPart { $$ = Append($1, $2); };
ElseIfPart: ElseIfKeyword Expression ThenOpt Eos StatementBlock { $$ = MakeBranch(state, @1, $2, $5); };
ElseIfKeyword: ELSEIF | ELSE IF;
ElsePart:
    %empty                  { $$ = {}; }
  | ELSE Eos StatementBlock { $$ = $3; };

ResumeStatement: RESUME { $$ = MakeResume(state, @1); };
RaiseStatement: RAISE RaiseExpressionOpt { $$ = MakeRaise(state, @1, $2); };
RaiseExpressionOpt:
    %empty { $$ = nullptr; }
  | Expression;
StopStatement: STOP { $$ = state.tree.NewAstNode<AstStop>(@1); };

ResizeStatement: RESIZE ResizeList { $$ = MakeResize(state, @1, $2); };
ResizeList:
    ResizeItem                { $$ = ListOf($1); }
  | ResizeList ',' ResizeItem { $$ = Append($1, $3); };
ResizeItem: ResizeTarget ResizeBounds { $$ = $1; $$->bounds = $2; };
ResizeTarget:
    '%' MemberName { $$ = MakeResizeTarget(state, {@1, Sigil::Local, $2}); }
  | '$' MemberName { $$ = MakeResizeTarget(state, {@1, Sigil::Global, $2}); }
  | IDENT          { $$ = MakeResizeTarget(state, {@1, Sigil::None, $1.name}); };
ResizeBounds: '(' ResizeBoundList ')' { $$ = $2; };
ResizeBoundList:
    ResizeBound                     { $$ = ListOf($1); }
  | ResizeBoundList ',' ResizeBound { $$ = Append($1, $3); };
ResizeBound:
    Expression               { $$ = MakeBounds(state, @1, nullptr, $1); }
  | Expression TO Expression { $$ = MakeBounds(state, @1, $1, $3); };

/* ---- References ---- */

Reference: Primary PostfixList { $$ = ChainPostfix(state, $1, $2); };
Primary:
    '%' MemberName     { $$ = MakeVariableRef(state, {@1, Sigil::Local, $2}); }
  | '$' MemberName     { $$ = MakeVariableRef(state, {@1, Sigil::Global, $2}); }
  | RESULT_NAME        { $$ = MakeResultRef(state, @1); }
  | OBJECT_NAME        { $$ = MakeRegisteredObject(state, $1); }
  | '@' ObjectPath     { $$ = MakeObjectPath(state, @1, $2); }
  | WITH_NAME          { $$ = MakeWithObject(state, @1, $1.withLevel); }
  | SELF               { $$ = MakeObject(state, @1, ObjectForm::Self); }
  | NOTHING            { $$ = MakeObject(state, @1, ObjectForm::Nothing); }
  | IDENT              { $$ = ResolveIdentifier(state, @1, $1.name); }
  | DEFAULT            { $$ = MakeNameRef(state, @1, {}); }
  | BRACKET_NAME       { $$ = MakeBracketMember(state, $1); }
  | '.' '.' MemberName { $$ = MakeWithMember(state, @1, MakeMember(state, @1, $3)); };
WithComputedMemberBegin: %empty { state.scanner.flags.memberName = false; };
Primary:
    '.' '.' WithComputedMemberBegin '(' Expression ')'
        { $$ = MakeWithMember(state, @1, MakeComputedMember(state, @1, $5)); }
  | CellReference { $$ = $1; };
ObjectPath: IDENT ObjectPathTail { $$ = $1.name; };
ObjectPathTail: %empty { state.pathTail.clear(); };
ObjectPathMark: %empty { state.scanner.flags.memberName = true; };
ObjectPathTail: ObjectPathTail '!' ObjectPathMark IDENT { AddPathSegment(state, $4.name); };
PostfixList:
    %empty              { $$ = {}; }
  | PostfixList Postfix { $$ = Append($1, $2); };
Postfix:
    BRACKET_NAME   { $$ = MakeBracketMember(state, $1); }
  | Arguments      { $$ = MakeArgumentPostfix(state, @1, $1); }
  | '.' MemberName { $$ = MakeMember(state, @1, $2); };
ComputedMemberBegin: %empty { state.scanner.flags.memberName = false; };
Postfix: '.' ComputedMemberBegin '(' Expression ')' { $$ = MakeComputedMember(state, @1, $4); };
Arguments: '(' ArgumentList ')' { $$ = $2; };

/* ---- Assignments and calls ---- */

AssignOrCallStatement:
    AssignKeyword AssignTarget AssignOrCallTail { $$ = MakeAssignOrCall(state, @1, $1, $2, $3); };
AssignOrCallTail:
    BareArgumentsOpt AssignValue { $$ = {$1, $2}; }
  | %empty                       { $$ = {}; };
AssignValue: '=' Expression { $$ = $2; };
AssignKeyword:
    %empty { $$ = StatementKeyword::None; }
  | LET    { $$ = StatementKeyword::Let; }
  | SET    { $$ = StatementKeyword::Set; }
  | CALL   { $$ = StatementKeyword::Call; };
BareArgumentsOpt:
    %empty               { $$ = {}; }
  | ',' BareArgumentList { $$ = $2; };
BareArgumentList:
    AssignTarget                      { $$ = ListOf($1); }
  | BareArgumentList ',' AssignTarget { $$ = Append($1, $3); };
AssignTarget:
    Reference
  | '(' Expression ')' PostfixList { $$ = ChainPostfix(state, $2, $4); };

/* ---- Arguments ---- */

ArgumentList:
    PositionalArguments
  | NamedArguments { $$ = ListOf(MakeNamedArguments(state, @1, $1)); };
PositionalArguments:
    PositionalArgument                         { $$ = ListOf($1); }
  | PositionalArguments ',' PositionalArgument { $$ = AddArgument(state, $1, @2, $3); };
PositionalArgument:
    %empty { $$ = nullptr; }
  | Expression;
NamedArguments:
    NamedArgument                    { $$ = ListOf($1); }
  | NamedArguments ',' NamedArgument { $$ = Append($1, $3); };
NamedArgumentMark: %empty { state.scanner.flags.memberName = true; };
NamedArgumentKeyDone: %empty { state.scanner.flags.memberName = false; };
NamedArgument:
    '.' NamedArgumentMark NamedArgumentKey NamedArgumentKeyDone '=' Expression
        { $$ = MakeKeyedElement(state, @1, $3, $6); };
NamedArgumentKey:
    MemberName { $$ = {$1.text, nullptr}; }
  | STRING     { $$ = {$1.text, nullptr}; };
NamedArgumentKeyBegin: %empty { state.scanner.flags.memberName = false; };
NamedArgumentKey: '(' NamedArgumentKeyBegin ConstantExpression ')' { $$ = {nullptr, $3}; };

/* ---- Expressions ---- */

KeywordFunctionName:
    IF      { $$ = state.tree.MakeName(L"If"); }
  | BINARY  { $$ = state.tree.MakeName(L"Binary"); }
  | COMPARE { $$ = state.tree.MakeName(L"Compare"); };
KeywordFunctionCall:
    KeywordFunctionName PostfixList { $$ = ChainPostfix(state, MakeNameRef(state, @1, $1), $2); };
ConstantExpression: Expression { $$ = RequireConstant(@1, $1); };

ComparisonShorthand:
    ShorthandCompare Expression %prec '<' { $$ = MakeShorthand(state, @1, $1, $2); }
  | ShorthandMatch Expression %prec IN    { $$ = MakeShorthand(state, @1, $1, $2); };
ShorthandCompare:
    '<' { $$ = OperatorCode::Less; }
  | '>' { $$ = OperatorCode::Greater; }
  | '=' { $$ = OperatorCode::Equal; }
  | LE  { $$ = OperatorCode::LessEqual; }
  | GE  { $$ = OperatorCode::GreaterEqual; }
  | NE  { $$ = OperatorCode::NotEqual; };
ShorthandMatch:
    IN    { $$ = OperatorCode::In; }
  | LIKE  { $$ = OperatorCode::Like; }
  | MATCH { $$ = OperatorCode::Match; };

Expression:
    NIL    { $$ = MakeNil(state, @1); }
  | NUMBER { $$ = MakeLiteral(state, $1); };
PrefixedNumberBegin: %empty { state.scanner.flags.numberPrefix = true; };
Expression:
    '&' PrefixedNumberBegin PREFIXED_NUMBER { $$ = MakePrefixedNumber(state, @1, $3); }
  | STRING                             { $$ = MakeLiteral(state, $1); }
  | DATE_LITERAL                       { $$ = MakeLiteral(state, $1); }
  | TIME_LITERAL                       { $$ = MakeLiteral(state, $1); }
  | DATETIME_LITERAL                   { $$ = MakeLiteral(state, $1); }
  | INTERVAL_LITERAL                   { $$ = MakeLiteral(state, $1); }
  | PointLiteral
  | BooleanKeyword                     { $$ = MakeBoolean(state, @1, $1); }
  | FexpExpression
  | KeywordFunctionCall
  | Reference
  | '(' Expression ')' PostfixList     { $$ = ChainPostfix(state, $2, $4); }
  | Expression DIV Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::IntDivide, $3); }
  | Expression '+' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Add, $3); }
  | Expression '-' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Subtract, $3); }
  | Expression '*' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Multiply, $3); }
  | Expression '/' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Divide, $3); }
  | '-' Expression %prec SIGN          { $$ = MakeUnaryNode(state, @1, OperatorCode::Negate, $2); }
  | '+' Expression %prec SIGN          { $$ = MakeUnaryNode(state, @1, OperatorCode::UnaryPlus, $2); }
  | NOT Expression                     { $$ = MakeUnaryNode(state, @1, OperatorCode::Not, $2); }
  | NOTB Expression                    { $$ = MakeUnaryNode(state, @1, OperatorCode::NotB, $2); }
  | Expression AND Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::And, $3); }
  | Expression OR Expression           { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Or, $3); }
  | Expression ORB Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::OrB, $3); }
  | Expression ANDB Expression         { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::AndB, $3); }
  | Expression XORB Expression         { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::XorB, $3); }
  | Expression '>' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Greater, $3); }
  | Expression GE Expression
        { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::GreaterEqual, $3); }
  | Expression '<' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Less, $3); }
  | Expression LE Expression           { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::LessEqual, $3); }
  | Expression '=' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Equal, $3); }
  | Expression IS Expression           { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Is, $3); }
  | Expression NE Expression           { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::NotEqual, $3); }
  | Expression MOD Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Modulo, $3); }
  | Expression '^' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Power, $3); }
  | Expression '&' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Concat, $3); }
  | Expression IN Expression           { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::In, $3); }
  | Expression LIKE Expression         { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Like, $3); }
  | Expression MATCH Expression        { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Match, $3); }
  | ArrayLiteral PostfixList           { $$ = ChainPostfix(state, $1, $2); }
  | Expression AS TypeSpec             { $$ = MakeConversion(state, $1, @2, $3); }
  | Expression '%'                     { $$ = MakePercent(state, $1, @2); }
  | Expression ':' Expression          { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::Colon, $3); }
  | Expression DOUBLE_COLON Expression
        { $$ = MakeOperatorNode(state, $1, @2, OperatorCode::DoubleColon, $3); }
  | ComparisonShorthand;
BooleanKeyword:
    ON    { $$ = true; }
  | OFF   { $$ = false; }
  | TRUE  { $$ = true; }
  | FALSE { $$ = false; };

FexpSubjectDone: %empty { $$ = std::exchange(state.implicitOperand, $<AstExpr*>0); };
FexpExpression:
    FEXP '(' Expression FexpSubjectDone ',' Expression ')'
        { state.implicitOperand = $4; $$ = $6; };

/* ---- Cell references, points and array literals ---- */

CellReference:
    CELL_REF               { $$ = MakeCellReference(state, @1, nullptr, nullptr); $$->address = $1.cell; }
  | SheetPart '!' CELL_REF { $$ = $1; $$->address = $3.cell; }
  | SheetPart '!' CellName { $$ = $1; $$->cellName = $3; };
CellName:
    BRACKET_NAME { $$ = $1.text; }
  | IDENT        { $$ = $1.name.text; };
SheetPart:
    SheetRange
  | BRACKET_NAME SheetRange { $$ = $2; $$->bookName = $1.text; }
  | BRACKET_NAME            { $$ = MakeCellReference(state, @1, nullptr, nullptr); $$->bookName = $1.text; };
SheetRange:
    SheetName            { $$ = MakeCellReference(state, @1, $1, nullptr); }
  | IDENT ':' SheetName  { $$ = MakeCellReference(state, @1, $1.name.text, $3); }
  | STRING ':' SheetName { $$ = MakeCellReference(state, @1, $1.text, $3); };
SheetName:
    IDENT  { $$ = $1.name.text; }
  | STRING { $$ = $1.text; };

PointLiteral:
    '#' '[' PointComponentOpt ',' PointComponentOpt PointThirdOpt ']'
        { $$ = MakePoint(state, @1, {.relative = false, .polar = false}, $3, $5, $6); }
  | '#' '[' Expression POLAR Expression PolarThirdOpt ']'
        { $$ = MakePoint(state, @1, {.relative = false, .polar = true}, $3, $5, $6); }
  | '@' '[' ']'
        { $$ = MakePoint(state, @1, {.relative = true, .polar = false}, nullptr, nullptr, {true, nullptr}); }
  | '@' '[' PointComponentOpt ',' PointComponentOpt PointThirdOpt ']'
        { $$ = MakePoint(state, @1, {.relative = true, .polar = false}, $3, $5, $6); }
  | '@' '[' Expression POLAR Expression PolarThirdOpt ']'
        { $$ = MakePoint(state, @1, {.relative = true, .polar = true}, $3, $5, $6); };
PointThirdOpt:
    %empty                { $$ = {}; }
  | ',' PointComponentOpt { $$ = {true, $2}; };
PolarThirdOpt:
    %empty         { $$ = {}; }
  | ',' Expression { $$ = {true, $2}; };
PointComponentOpt:
    %empty { $$ = nullptr; }
  | Expression;

ArrayLiteral: '{' ArrayElementList '}' { $$ = MakeArrayLiteral(state, @1, $2); };
ArrayElementList:
    ArrayElement                      { $$ = BeginElements(state, $1); }
  | ArrayElementList ',' ArrayElement { $$ = AddElement(state, $1, @2, $3); };
ArrayElement:
    %empty        { $$ = {}; }
  | Expression    { $$ = {MakeElement(state, @1, $1), false}; }
  | NamedArgument { $$ = {$1, true}; };

/* The name of an open WITH object never scans as IDENT, so its repetition is caught here. */
WithNameOpt: TO WITH_NAME { $$ = RepeatedWithName(@2); };

%%

namespace engine::compiler {
namespace {

/// The results of yyparse.
enum class ParserResult { Accepted, SyntaxError, StackFull };

}  // namespace

void CParseContext::RunParser(ParseState& state) {
    if (!environment_.ReadOwnDeclarations(*this)) SetCompileError(EngineError::Internal);
    state.StopOnRecordedError();

    switch (static_cast<ParserResult>(yyparse(state))) {
        case ParserResult::Accepted: break;
        case ParserResult::SyntaxError: SetCompileError(EngineError::Syntax); break;
        case ParserResult::StackFull: SetCompileError(EngineError::TooComplex); break;
    }
}

}  // namespace engine::compiler
