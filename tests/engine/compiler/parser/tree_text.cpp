/*
 * Turns a syntax tree into compact text such as `(+ a (* b c))`, which the parser tests compare
 * with expected strings. TreeText picks a format by node kind and hands expressions to a second
 * switch; both build their results with Form, whose operands go through the Text overloads and so
 * back into TreeText. Missing parts print as `_` and empty lists as `[]`, which keeps the two
 * apart. Any change of spelling here changes what the tests must expect.
 */
#include "tests/engine/compiler/parser/tree_text.h"

#include "engine/values/text/type_names.h"
#include "tests/support/values/engine_values.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;

// Indexed by the numeric operator code, so the order must follow the enumeration: code 12 prints
// `>`. The empty strings hold the places of codes without a spelling, and the lookup has no range
// check.
constexpr const wchar_t* kOperatorNames[] = {
    L"",      L"+",    L"-",    L"*",   L"/",    L"DIV",  L"MOD", L"^",  L"&",   L"IN", L"LIKE",
    L"MATCH", L">",    L">=",   L"<",   L"<=",   L"=",    L"<>",  L"IS", L"AND", L"OR", L"NOT",
    L"neg",   L"plus", L"ANDB", L"ORB", L"XORB", L"NOTB", L"",    L":",  L"::"};
// Also indexed by enumeration value, with an empty entry for 0.
constexpr const wchar_t* kJumpTargetNames[] = {L"",         L"DO",  L"FOR",    L"FOREACH", L"SCAN",
                                               L"FUNCTION", L"SUB", L"METHOD", L"EVENT",   L"TRY"};
constexpr const wchar_t* kAssignFormNames[] = {L"assign", L"let", L"set"};

std::wstring Text(const AstNode* node) {
    return TreeText(node);
}
// A null pointer prints as `_`, whereas an empty string prints nothing.
std::wstring Text(const CountedString* text) {
    return text ? std::wstring{text->View()} : L"_";
}
std::wstring Text(const std::wstring& text) {
    return text;
}
std::wstring Text(OperatorCode code) {
    return kOperatorNames[static_cast<int>(code)];
}
std::wstring Text(JumpTarget target) {
    return kJumpTargetNames[static_cast<int>(target)];
}

// Puts one space between nodes and adds no brackets, so callers choose their own delimiters.
template <class Node>
std::wstring Joined(const AstList<Node>& list) {
    std::wstring text;
    for (const Node& node : list) text += (text.empty() ? L"" : L" ") + TreeText(&node);
    return text;
}

template <class Node>
std::wstring Text(const AstList<Node>& list) {
    return L"[" + Joined(list) + L"]";
}

// Writes the name and then each operand after a space: `-` with a and b gives `(- a b)`. The Text
// overloads must be declared above this template, because an unqualified call inside it finds only
// earlier declarations, apart from those in the namespaces of the argument types.
template <class... Operand>
std::wstring Form(const std::wstring& name, const Operand&... operands) {
    return L"(" + (name + ... + (L" " + Text(operands))) + L")";
}

// The sigil comes from the item's role, not from the source, so a local declared without one still
// prints with `%`.
std::wstring ItemText(const AstItem& item) {
    if (item.role == ItemRole::Result) return L"result";
    const wchar_t sigil = item.role == ItemRole::Local ? L'%' : item.role == ItemRole::Global ? L'$' : L'^';
    return sigil + Text(item.name.text);
}

// An alias of a WITH block prints as its depth, not its name. Path segments keep their \x1C
// separators.
std::wstring ObjectText(const ObjectName& object) {
    switch (object.form) {
        case ObjectForm::Registered: return L"<" + Text(object.name.text) + L">";
        case ObjectForm::UnitRegistered: return L"<unit " + Text(object.name.text) + L">";
        case ObjectForm::Path: return L"<@" + Text(object.name.text) + L">";
        case ObjectForm::With: return L"<with " + std::to_wstring(object.withDepth) + L">";
        case ObjectForm::Self: return L"<self>";
        default: return L"<nothing>";
    }
}

// Gives only the part before the arguments. A call without a name is the default one, and the last
// branch covers a member whose name is computed, as in `(.() a (NOT b))`.
std::wstring CalleeText(const AstCall& call) {
    switch (call.exprKind) {
        case ExprKind::ProcedureCall: return call.name ? Text(call.name.text) : L"<default>";
        case ExprKind::ValueCall: return Form(L"function", call.operand);
        case ExprKind::ObjectMember: return ObjectText(call.object) + L"." + Text(call.name.text);
        case ExprKind::ValueMember: return Form(L".", call.operand, call.name.text);
        default: return Form(L".()", call.operand, call.memberName);
    }
}

// Int32 values print bare and strings in quotes, without doubling quotes inside them. Other types
// carry their type name in backquotes, so an integer 3 cannot be mistaken for a real 3.
std::wstring ConstantText(const ValueRecord& value) {
    if (value.Is(TypeCode::Int32)) return TextOf(value);
    if (value.Is(TypeCode::String)) return L"'" + TextOf(value) + L"'";
    return value.IsNil() ? L"nil" : L"`" + Describe(value) + L"`";
}

// A relative row 7 gives `r~7` and an absolute one `r7`.
std::wstring CoordinateText(wchar_t letter, bool relative, int number) {
    return letter + std::wstring{relative ? L"~" : L""} + std::to_wstring(number);
}

// A cell name replaces the coordinates. Book and sheets are printed together as soon as a book or
// first sheet is present, with `_` for the absent ones, so `Sheet!A1` gives `(cell _ Sheet _
// r~1c~1)`.
std::wstring CellText(const AstCellReference& cell) {
    const CellAddress& at = cell.address;
    const std::wstring place = cell.cellName ? Text(cell.cellName)
                                             : CoordinateText(L'r', at.rowRelative, at.row) +
                                                   CoordinateText(L'c', at.columnRelative, at.column);
    const std::wstring name = at.r1c1 ? L"r1c1" : L"cell";
    if (!cell.bookName && !cell.sheetName) return Form(name, place);
    return Form(name, cell.bookName, cell.sheetName, cell.secondSheetName, place);
}

std::wstring PointText(const AstPoint& point) {
    const std::wstring name = std::wstring{point.relative ? L"@" : L"#"} + (point.polar ? L"polar" : L"");
    const auto& [first, second, third] = point.components;
    // The flag decides, not the pointer, because a third component can be present but blank: `@[]`
    // prints three `_`.
    return point.hasThird ? Form(name, first, second, third) : Form(name, first, second);
}

std::wstring ExpressionText(const AstExpr& node) {
    switch (node.exprKind) {
        using enum ExprKind;
        case Operator: {
            const auto& op = node.As<AstOperator>();
            // An operator without a right operand is unary and prints its left one alone.
            return op.right ? Form(Text(op.code), op.left, op.right) : Form(Text(op.code), op.left);
        }
        case BracketMember:
            return Form(L"[]", node.As<AstBracketMember>().object, node.As<AstBracketMember>().name);
        case Object: return ObjectText(node.As<AstObject>().object);
        case Variable: {
            const auto& variable = node.As<AstVariable>();
            // The flag separates a bare variable from one written with subscripts.
            return ItemText(*variable.item) + (variable.hasSubscripts ? Text(variable.subscripts) : L"");
        }
        case Subscripted:
            return Form(L"index", node.As<AstSubscripted>().target, node.As<AstSubscripted>().subscripts);
        case Conversion: return Form(L"as", node.As<AstConversion>().operand, TreeText(node.type));
        case ConstantArray: return Form(L"constant", node.As<AstConstantArray>().name.text);
        case Point: return PointText(node.As<AstPoint>());
        case ElementList: {
            const auto& list = node.As<AstElementList>();
            return (list.allConstant ? L"constant{" : L"{") + Joined(list.elements) + L"}";
        }
        case Element: {
            const auto& element = node.As<AstElement>();
            // The integer key is printed only when there is no text key.
            return (element.textKey ? Text(element.textKey.text) : std::to_wstring(element.integerKey)) +
                   L"=" + Text(element.value);
        }
        case Constant: return ConstantText(node.As<AstConstant>().value);
        case CellReference: return CellText(node.As<AstCellReference>());
        // Every kind not listed above is treated as a call, so a new kind of expression that is
        // not a call needs its own case.
        default: {
            const auto& call = node.As<AstCall>();
            return CalleeText(call) + (call.hasArguments ? L"(" + Joined(call.arguments) + L")" : L"");
        }
    }
}

// A plain value prints as itself, a range as `(to 2 3)`, and a comparison as `(is >= 4)`.
std::wstring CaseValueText(const AstCaseValue& item) {
    if (item.form == CaseForm::Range) return Form(L"to", item.value, item.upper);
    return item.form == CaseForm::Value ? Text(item.value) : Form(L"is", item.comparison, item.value);
}

std::wstring BranchText(const AstIf& branch) {
    // A following ELSEIF prints as a nested `(if ...)` without brackets, while an ELSE body prints
    // as a list. This is how the tests tell `ELSE IF` from an IF inside ELSE.
    if (const AstIf* next = branch.NextBranch()) return Form(L"if", branch.condition, branch.body, next);
    return Form(L"if", branch.condition, branch.body, branch.elsePart);
}

}  // namespace

// The null check comes first because nodes pass optional children straight to this function. A
// kind without a case prints as `?`, so it shows up as a mismatch instead of stopping the test.
std::wstring TreeText(const AstNode* node) {
    if (!node) return L"_";
    switch (node->kind) {
        case AST_EXPR: return ExpressionText(node->As<AstExpr>());
        case AST_ITEM: return ItemText(node->As<AstItem>());
        case AST_ASSIGN: {
            const auto& n = node->As<AstAssign>();
            return Form(kAssignFormNames[static_cast<int>(n.form)], n.targets, n.value);
        }
        case AST_CALL_STMT: return Form(L"call", node->As<AstCallStatement>().call);
        case AST_STOP: return L"stop";
        case AST_RESUME: return L"resume";
        case AST_EXIT: return Form(L"exit", node->As<AstExit>().target);
        case AST_CONTINUE: return Form(L"continue", node->As<AstContinue>().target);
        case AST_RAISE: return Form(L"raise", node->As<AstRaise>().error);
        case AST_RESIZE: return Form(L"resize", node->As<AstResize>().targets);
        case AST_RESIZE_TARGET:
            return ItemText(*node->As<AstResizeTarget>().item) + Text(node->As<AstResizeTarget>().bounds);
        case AST_BOUNDS: {
            const auto& n = node->As<AstBounds>();
            // Without a lower bound, the default is printed with the prefix `base`, which sets it
            // apart from a written one: `base1..5` against `1..5`.
            return (n.lower ? Text(n.lower) : L"base" + std::to_wstring(n.defaultLower)) + L".." +
                   Text(n.upper);
        }
        case AST_DO: {
            const auto& n = node->As<AstDo>();
            // The two conditions print on either side of the body, so the text shows whether the
            // test stands at the top or the bottom of the loop.
            return Form(n.isWhile ? L"while" : L"until", n.leadingCondition, n.body, n.trailingCondition);
        }
        case AST_IF: return BranchText(node->As<AstIf>());
        case AST_SELECT:
            return Form(L"select", node->As<AstSelect>().selector, node->As<AstSelect>().clauses);
        case AST_CASE: return Form(L"case", node->As<AstCase>().values, node->As<AstCase>().body);
        case AST_CASE_VALUE: return CaseValueText(node->As<AstCaseValue>());
        case AST_FOR: {
            const auto& n = node->As<AstFor>();
            return Form(L"for", n.variable, n.start, n.limit, n.step, n.body);
        }
        case AST_FOREACH: {
            const auto& n = node->As<AstForEach>();
            return Form(L"foreach", n.variable, n.collection, n.body);
        }
        case AST_SCAN: return Form(L"scan", node->As<AstScan>().collection, node->As<AstScan>().body);
        case AST_WITH: return Form(L"with", node->As<AstWith>().object, node->As<AstWith>().body);
        case AST_TRY: return Form(L"try", node->As<AstTry>().body, node->As<AstTry>().handlers);
        case AST_EXCEPTION_CASE:
            return Form(L"catch", node->As<AstExceptionCase>().labels, node->As<AstExceptionCase>().body);
        default: return L"?";
    }
}

std::wstring TreeText(const StatementList& statements) {
    return Joined(statements);
}

// Adds the details after the type name, separated by slashes and leaving out zeros. The braces
// convert the narrower fields to int, since the list being looped over needs a single element
// type.
std::wstring TreeText(const CompileType& type) {
    std::wstring text = type.byRef ? L"byref " : L"";
    text += type.code == kFunctionType ? L"function" : TypeName(type.code).View();
    for (const int detail :
         {int{type.precision}, int{type.scale}, type.length, int{type.fixedForm}, type.typeIndex}) {
        if (detail != 0) text += L"/" + std::to_wstring(detail);
    }
    return text;
}

}  // namespace test
