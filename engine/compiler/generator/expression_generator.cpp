#include "engine/compiler/generator/expression_generator.h"

#include <array>
#include <ranges>

#include "engine/compiler/generator/constants.h"
#include "engine/compiler/generator/declared_types.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/text/arena_text.h"

namespace engine::compiler {
namespace {

constexpr auto kOperatorKinds = [] {
    using enum NodeKind;
    using Op = OperatorCode;
    constexpr std::pair<OperatorCode, NodeKind> kPairs[] = {
        {Op::Add, Add},
        {Op::Subtract, Subtract},
        {Op::Multiply, Multiply},
        {Op::Divide, Divide},
        {Op::IntDivide, IntegerDivide},
        {Op::Modulo, Modulo},
        {Op::Power, Power},
        {Op::Concat, Concatenate},
        {Op::In, In},
        {Op::Like, Like},
        {Op::Match, Match},
        {Op::Greater, Greater},
        {Op::GreaterEqual, GreaterEqual},
        {Op::Less, Less},
        {Op::LessEqual, LessEqual},
        {Op::Equal, Equal},
        {Op::NotEqual, NotEqual},
        {Op::Is, Is},
        {Op::And, And},
        {Op::Or, Or},
        {Op::Not, Not},
        {Op::Negate, Negate},
        {Op::UnaryPlus, UnaryPlus},
        {Op::AndB, BitAnd},
        {Op::OrB, BitOr},
        {Op::XorB, BitXor},
        {Op::NotB, BitNot},
        {Op::Colon, Colon},
        {Op::DoubleColon, DoubleColon},
    };
    std::array<NodeKind, static_cast<std::size_t>(Op::DoubleColon) + 1> kinds{};
    for (const auto& [code, kind] : kPairs) kinds[static_cast<std::size_t>(code)] = kind;
    return kinds;
}();

constexpr bool IsTarget(ExpressionUse use) {
    return static_cast<std::int32_t>(use) < 0;
}

constexpr NodeKind CallKindFor(NodeKind call, ExpressionUse use) {
    return IsTarget(use) ? TargetFormOf(call) : call;
}

constexpr std::uint32_t FlagIf(bool condition, std::uint32_t flag) {
    return condition ? flag : 0;
}

NameNode* UseChainVariable(GeneratorContext& context, NameChainNode*& chain, const AstName& name) {
    // The tree has the name folded already, which spares all but the first use the folding.
    NameNode* known = FindChainName(chain, KeyOf(name));
    return known ? known : context.UseVariable(chain, name.text);
}

void GenerateAll(GeneratorContext& context, const ExprList& expressions) {
    for (const AstExpr& expression : expressions) GenerateExpression(context, expression);
}

void GenerateOperator(GeneratorContext& context, const AstOperator& node) {
    const NodeKind kind =
        node.right ? WithConstantPattern(OperatorKind(node.code), *node.right) : OperatorKind(node.code);
    switch (ShapeOf(kind)) {
        case NodeShape::PatternTest:
            GeneratePatternNode(context, kind, node.offset, *node.right);
            GenerateExpression(context, *node.left);
            break;
        case NodeShape::SkippablePair: {
            const auto pair = context.Emit<SpanNode>(kind, node.offset);
            GenerateExpression(context, *node.left);
            GenerateExpression(context, *node.right);
            pair.Close();
            break;
        }
        default:
            context.Emit(kind, node.offset);
            GenerateExpression(context, *node.left);
            if (node.right) GenerateExpression(context, *node.right);
    }
}

void GenerateVariable(GeneratorContext& context, const AstVariable& node, ExpressionUse use) {
    const bool asValue = use == ExpressionUse::Value;
    if (node.hasSubscripts) {
        const NodeKind kind = asValue ? NodeKind::Subscript : NodeKind::SubscriptRef;
        context.Emit<CountedNode>(kind, node.offset)->count = node.subscripts.size();
    }

    context.SetPosition(node.offset);
    const ResolvedVariable variable = ResolveVariable(context, *node.item);
    const NodeKind kind = asValue ? ValueFormOf(variable.reference) : variable.reference;
    if (variable.node) {
        context.Emit<VariableNode>(kind, node.offset)->variable = variable.node;
    } else {
        context.Emit(kind, node.offset);
        context.procedureFlags |= static_cast<ProcedureFlags>(use);
    }
    GenerateAll(context, node.subscripts);
}

void GenerateSubscripted(GeneratorContext& context, const AstSubscripted& node, ExpressionUse use) {
    if (node.subscripts.empty()) return GenerateExpressionAs(context, *node.target, use);
    context.Emit<CountedNode>(NodeKind::Subscript, node.offset)->count = node.subscripts.size();
    GenerateExpression(context, *node.target);
    GenerateAll(context, node.subscripts);
}

ObjectDesignator DesignatorOf(GeneratorContext& context, const ObjectName& object) {
    const auto named = [&](DesignatorCode code) {
        return ObjectDesignator{code, {.name = context.Intern({object.hash, object.name.Folded().View()})}};
    };
    switch (object.form) {
        case ObjectForm::Registered: return named(DesignatorCode::Registered);
        case ObjectForm::UnitRegistered: return named(DesignatorCode::UnitRegistered);
        case ObjectForm::Path: return named(DesignatorCode::Path);
        case ObjectForm::With:
            return {DesignatorCode::With, {.withDepth = static_cast<std::uint32_t>(object.withDepth)}};
        case ObjectForm::Self: return {DesignatorCode::Self, {}};
        default: return {DesignatorCode::Nothing, {}};
    }
}

void GenerateArguments(GeneratorContext& context, NodeRef<ArgumentListNode> list, const AstCall& call) {
    auto argument = call.arguments.begin();
    EmitArguments(list, [&] {
        GenerateArgument(context, *argument);
        ++argument;
    });
}

/// Emits a call that the resolver knows, else one that is looked up by name when it runs.
NodeRef<ArgumentListNode> EmitCallByName(GeneratorContext& context, const AstCall& call) {
    if (context.resolver) {
        context.SetPosition(call.offset);
        NativeMember member{};
        const HRESULT answer = context.resolver->Resolve(&member, call.name.Hash(), &call.name.Folded());
        if (answer == S_OK) return context.EmitNativeCallNode(call.offset, member, call.arguments.size());
        if (answer != S_FALSE) RaiseHresultError(answer);
    }
    return context.EmitProcedureCallNode(call.offset, context.Intern(KeyOf(call.name)),
                                         call.arguments.size());
}

void GenerateProcedureCall(GeneratorContext& context, const AstCall& call, ExpressionUse use) {
    const NodeKind defaultCall = CallKindFor(NodeKind::DefaultCall, use);
    const auto list = call.name ? EmitCallByName(context, call)
                                : context.EmitArgListNode(defaultCall, call.offset, call.arguments.size());
    GenerateArguments(context, list, call);
}

void GenerateValueCall(GeneratorContext& context, const AstCall& call) {
    const auto list = context.EmitArgListNode(NodeKind::ValueCall, call.offset, call.arguments.size());
    GenerateExpression(context, *call.operand);
    GenerateArguments(context, list, call);
}

/// What follows the node of a member call: its object, the expression of its member, and its arguments.
template <class Layout>
void GenerateMemberOperands(GeneratorContext& context, NodeRef<Layout> node, const AstCall& call) {
    if (call.exprKind == ExprKind::ObjectMember) {
        node->object = DesignatorOf(context, call.object);
    } else if (call.operand->exprKind == ExprKind::Object) {
        node->object = DesignatorOf(context, call.operand->As<AstObject>().object);
    } else {
        node->object.code = DesignatorCode::Expression;
        GenerateExpression(context, *call.operand);
    }
    if (call.exprKind == ExprKind::ComputedMember) GenerateExpression(context, *call.memberName);
    node->argumentsStart = node.Extent();
    GenerateArguments(
        context, context.EmitArgListNode(NodeKind::ArgumentList, call.offset, call.arguments.size()), call);
}

void GenerateMemberCall(GeneratorContext& context, const AstCall& call, ExpressionUse use) {
    const auto node = context.Emit<MemberCallNode>(CallKindFor(NodeKind::MemberCall, use), call.offset);
    node->member = context.Intern(KeyOf(call.name));
    GenerateMemberOperands(context, node, call);
}

void GenerateComputedMemberCall(GeneratorContext& context, const AstCall& call, ExpressionUse use) {
    const NodeKind kind = CallKindFor(NodeKind::ComputedMemberCall, use);
    GenerateMemberOperands(context, context.Emit<ObjectCallNode>(kind, call.offset), call);
}

void GenerateMemberChain(GeneratorContext& context, const AstBracketMember& outermost) {
    std::vector<const AstBracketMember*> members;
    const AstExpr* base = &outermost;
    for (; base && base->exprKind == ExprKind::BracketMember; base = members.back()->object) {
        members.push_back(&base->As<AstBracketMember>());
    }

    const auto chain = context.Emit<MemberChainNode>(NodeKind::MemberChain, outermost.offset);
    chain->count = members.size();
    if (base) {
        GenerateExpression(context, *base);
    } else {
        context.Emit(NodeKind::MissingObject, members.back()->offset);
    }
    for (const AstBracketMember* member : members | std::views::reverse) {
        context.EmitText(NodeKind::Name, member->offset, member->name);
    }
    chain.Close();
}

void GenerateConstant(GeneratorContext& context, const AstExpr& constant) {
    const auto node = context.Emit<ConstantNode>(NodeKind::Constant, constant.offset);
    node->value = BuildConstant(context, constant);
}

void GenerateElementList(GeneratorContext& context, const AstElementList& list) {
    if (list.allConstant) return GenerateConstant(context, list);
    context.Emit<CountedNode>(NodeKind::AssocConstructor, list.offset)->count = list.elements.size();
    for (const AstElement& element : list.elements) {
        if (element.textKey) {
            context.EmitText(NodeKind::TextKey, element.offset, element.textKey.text);
        } else {
            context.Emit<IntegerNode>(NodeKind::IntegerKey, element.offset)->value = element.integerKey;
        }
        GenerateExpression(context, *element.value);
    }
}

void GeneratePoint(GeneratorContext& context, const AstPoint& point) {
    const auto node = context.Emit<PointNode>(NodeKind::Point, point.offset);
    node->flags = FlagIf(point.relative, PointNode::kRelative) | FlagIf(point.polar, PointNode::kPolar) |
                  FlagIf(point.hasThird, PointNode::kThreeDimensional);
    for (std::size_t index = 0; index < PointNode::kComponentPresent.size(); ++index) {
        if (!point.components[index]) continue;
        node->flags |= PointNode::kComponentPresent[index];
        GenerateExpression(context, *point.components[index]);
    }
}

void GenerateCellReference(GeneratorContext& context, const AstCellReference& cell) {
    CellReferenceNode& node = *context.Emit<CellReferenceNode>(NodeKind::CellReference, cell.offset);
    node.flags = FlagIf(cell.address.r1c1, CellReferenceNode::kR1C1) |
                 FlagIf(cell.address.columnRelative, CellReferenceNode::kColumnRelative) |
                 FlagIf(cell.address.rowRelative, CellReferenceNode::kRowRelative);
    node.column = cell.address.column;
    node.row = cell.address.row;
    const std::array texts{cell.cellName, cell.bookName, cell.sheetName, cell.secondSheetName};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (!texts[index]) continue;
        node.flags |= CellReferenceNode::kTextPresent[index];
        node.texts[index] = ArenaCopyCountedText(context.UnitArena(), texts[index]);
    }
}

void GenerateConversion(GeneratorContext& context, const AstConversion& conversion) {
    const auto node = context.Emit<ConvertNode>(NodeKind::Convert, conversion.offset);
    if (const TypeDescriptor* type = MapDeclaredType(context, conversion.type)) node->type = *type;
    GenerateExpression(context, *conversion.operand);
    node.Close();
}

void GenerateModuleConstant(GeneratorContext& context, const AstConstantArray& use) {
    const auto node = context.Emit<ModuleConstantNode>(NodeKind::ModuleConstant, use.offset);
    const auto constant = context.moduleConstants.find(use.name.symbol);
    if (constant == context.moduleConstants.end()) RaiseRuntimeError(EngineError::Internal);
    node->index = constant->second;
}

void GenerateNamedObject(GeneratorContext& context, const AstObject& object) {
    const auto node = context.Emit<NamedObjectNode>(NodeKind::NamedObject, object.offset);
    node->object = DesignatorOf(context, object.object);
}

}  // namespace

void GenerateExpressionAs(GeneratorContext& context, const AstExpr& expression, ExpressionUse use) {
    CheckStackLimit();
    switch (expression.exprKind) {
        using enum ExprKind;
        case Operator: return GenerateOperator(context, expression.As<AstOperator>());
        case BracketMember: return GenerateMemberChain(context, expression.As<AstBracketMember>());
        case Object: return GenerateNamedObject(context, expression.As<AstObject>());
        case Variable: return GenerateVariable(context, expression.As<AstVariable>(), use);
        case Subscripted: return GenerateSubscripted(context, expression.As<AstSubscripted>(), use);
        case ProcedureCall: return GenerateProcedureCall(context, expression.As<AstCall>(), use);
        case ValueCall: return GenerateValueCall(context, expression.As<AstCall>());
        case ObjectMember:
        case ValueMember: return GenerateMemberCall(context, expression.As<AstCall>(), use);
        case ComputedMember: return GenerateComputedMemberCall(context, expression.As<AstCall>(), use);
        case Conversion: return GenerateConversion(context, expression.As<AstConversion>());
        case ConstantArray: return GenerateModuleConstant(context, expression.As<AstConstantArray>());
        case Point: return GeneratePoint(context, expression.As<AstPoint>());
        case ElementList: return GenerateElementList(context, expression.As<AstElementList>());
        case Constant: return GenerateConstant(context, expression);
        case CellReference: return GenerateCellReference(context, expression.As<AstCellReference>());
        case Element: RaiseRuntimeError(EngineError::Internal);
    }
}

ResolvedVariable ResolveVariable(GeneratorContext& context, const AstItem& item) {
    if (item.role == ItemRole::Result) return {NodeKind::ResultRef, nullptr};
    if (item.role == ItemRole::Global) {
        const UnitStorage& storage = context.Storage();
        const NameNode* known = storage.variables.Find(KeyOf(item.name));
        return {storage.nested ? NodeKind::HostModuleVariableRef : NodeKind::ModuleVariableRef,
                known ? known : context.UseModuleVariable(item.name.text)};
    }

    VariableScope* scope = context.Scope();
    if (!scope) RaiseRuntimeError(EngineError::LocalsNotAllowed);
    if (context.borrowsFrame) {
        return {NodeKind::FrameVariableRef, UseChainVariable(context, scope->locals, item.name)};
    }
    if (item.role == ItemRole::Parameter) {
        const NameNode* parameter = FindChainName(scope->parameters, KeyOf(item.name));
        if (!parameter) RaiseRuntimeError(EngineError::UndefinedVariable);
        return {NodeKind::ParameterRef, parameter};
    }
    if (item.scope == DeclScope::Static) {
        return {NodeKind::StaticLocalRef, UseChainVariable(context, scope->statics, item.name)};
    }
    return {NodeKind::LocalRef, UseChainVariable(context, scope->locals, item.name)};
}

NodeKind OperatorKind(OperatorCode code) {
    return kOperatorKinds[static_cast<std::size_t>(code)];
}

NodeKind WithConstantPattern(NodeKind comparison, const AstExpr& pattern) {
    const bool compiled = IsKindBetween(comparison, NodeKind::Like, NodeKind::Match) &&
                          pattern.IsConstant() && IsOptionSet(kOptionMatch);
    return compiled ? ParallelKind(comparison, NodeKind::Like, NodeKind::LikeConstant) : comparison;
}

void GeneratePatternNode(GeneratorContext& context, NodeKind kind, SourceOffset offset,
                         const AstExpr& pattern) {
    context.SetPosition(pattern.offset);
    CStrHolder text;
    ValueAsText(pattern.As<AstConstant>().value, text);
    context.EmitPattern(kind, offset, *text.block);
}

}  // namespace engine::compiler
