#include "engine/runtime/loader/expression_loader.h"

#include <algorithm>

#include "engine/compiler/code/extensions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

using namespace compiler;
using namespace compiler::image;

namespace {

using Place = ExpressionLoader::Place;

constexpr bool MayStandAt(NodeKind kind, Place place) {
    using enum NodeKind;
    const bool isValue = place == Place::Value || place == Place::ChainBase;
    const bool isReference = place == Place::Argument || place == Place::Target;
    if (IsKindBetween(kind, Parameter, HostModuleVariable)) return isValue;
    if (IsKindBetween(kind, ParameterRef, HostModuleVariableRef)) {
        return isReference || place == Place::ArrayBase || (place == Place::Variable && kind != ResultRef);
    }
    if (kind == SubscriptRef) return isReference;
    if (IsKindBetween(kind, MemberCall, DefaultCall)) return isValue || place == Place::Argument;
    if (IsKindBetween(kind, MemberTarget, DefaultTarget)) return place == Place::Target;
    if (kind == MissingObject) return place == Place::ChainBase;
    if (IsCaseItem(kind)) return place == Place::CaseItem;
    if (ShapeOf(kind) == NodeShape::Key) return place == Place::Entry;
    // Any other expression can be a target too: in parentheses it compiles, and fails when it runs.
    return ShapeOf(kind) != NodeShape::Part && (isValue || isReference);
}

NodeKind KindAt(const Instruction& instruction, Place place) {
    const NodeKind kind = MapImageOpcode(instruction.opcode);
    RequireFormat(MayStandAt(kind, place));
    return kind;
}

template <std::size_t Count>
constexpr std::uint32_t AllOf(const std::array<std::uint32_t, Count>& flags) {
    std::uint32_t all = 0;
    for (const std::uint32_t flag : flags) all |= flag;
    return all;
}

}  // namespace

void ExpressionLoader::Load(Place place) {
    CheckStackLimit();
    // An operator's record is nothing but its instruction, so chains of them need no recursion.
    for (std::uint32_t pending = 1; pending != 0; --pending, place = Place::Value) {
        const auto instruction = in_.Peek<Instruction>();
        const NodeKind kind = KindAt(instruction, place);
        const SourcePosition position = PositionOf(instruction.source);
        if (const std::uint32_t operands = OperatorArity(kind); operands != 0) {
            in_.Take<Instruction>();
            context_.Emit(kind, position);
            pending += operands;
        } else {
            LoadOperand(kind, position);
        }
    }
}

void ExpressionLoader::LoadValues(std::uint32_t count) {
    for (; count != 0; --count) Load();
}

void ExpressionLoader::LoadOperand(NodeKind kind, SourcePosition position) {
    switch (ShapeOf(kind)) {
        using enum NodeShape;
        case ProcedureCall:
        case ValueCall:
        case MemberCall:
        case ComputedMemberCall:
        case DefaultCall: return LoadCall(kind);
        case NativeCall: return LoadNativeCall(position);
        case NamedObject: return LoadNamedObject(position);
        case MemberChain: return LoadMemberChain(position);
        case Subscript:
        case AssocConstructor: return LoadCounted(kind, position);
        case Point: return LoadPoint(position);
        case CellReference: return LoadCellReference(position);
        case Replaced: return LoadReplaced(position);
        case ModuleConstant: return LoadModuleConstant(position);
        default: in_.Take<Instruction>(); return LoadBehindInstruction(kind, position);
    }
}

/// The kinds whose head is only the instruction, once that has been taken.
void ExpressionLoader::LoadBehindInstruction(NodeKind kind, SourcePosition position) {
    switch (ShapeOf(kind)) {
        case NodeShape::Bare:
            RequireFormat(kind == NodeKind::MissingObject || inProcedure);
            context_.Emit(kind, position);
            return;
        case NodeShape::Variable:
            context_.Emit<VariableNode>(kind, position)->variable =
                FindVariable(kind, in_.TakeCountedString());
            return;
        case NodeShape::Constant:
            context_.Emit<ConstantNode>(kind, position)->value = in_.TakeConstant(context_.Allocator());
            return;
        case NodeShape::Key:
            if (kind == NodeKind::TextKey) {
                context_.EmitText(kind, position, in_.TakeCountedString());
            } else {
                context_.Emit<IntegerNode>(kind, position)->value = in_.Take<std::int32_t>();
            }
            return Load();
        case NodeShape::Convert: {
            const auto node = context_.Emit<ConvertNode>(kind, position);
            node->type = in_.TakeType(TypeUse::Conversion);
            Load();
            return node.Close();
        }
        case NodeShape::SkippablePair: {
            const auto node = context_.Emit<SpanNode>(kind, position);
            LoadValues(2);
            return node.Close();
        }
        case NodeShape::PatternTest:
        case NodeShape::CasePattern:
            context_.SetPosition(position);
            context_.EmitPattern(kind, position, *in_.TakeCountedString());
            return LoadValues(ShapeOf(kind) == NodeShape::PatternTest ? 1 : 0);
        default: ThrowBadFormat();
    }
}

const NameNode* ExpressionLoader::FindVariable(NodeKind kind, const CountedString* name) {
    const NodeKind reference = ReferenceFormOf(kind);
    if (reference == NodeKind::ModuleVariableRef || reference == NodeKind::HostModuleVariableRef) {
        return context_.UseModuleVariable(name);
    }

    VariableScope* scope = context_.Scope();
    RequireFormat(scope != nullptr);
    if (reference == NodeKind::FrameVariableRef) {
        RequireFormat(!inProcedure);
        return context_.UseVariable(scope->locals, name);
    }
    RequireFormat(!context_.Owner().IsFragment());
    if (reference == NodeKind::ParameterRef) {
        const FoldedName folded(name->View());
        const NameNode* parameter = FindChainName(scope->parameters, {folded.Hash(), folded.View()});
        RequireFormat(parameter != nullptr);
        return parameter;
    }
    return context_.UseVariable(reference == NodeKind::StaticLocalRef ? scope->statics : scope->locals, name);
}

VariableNode ExpressionLoader::TakeVariable(const Instruction& instruction, Place place) {
    const NodeKind kind = KindAt(instruction, place);
    RequireFormat(instruction.source <= kNoSourceOffset);
    return {{NodeWord(kind, instruction.source)}, FindVariable(kind, in_.TakeCountedString())};
}

const NameEntry* ExpressionLoader::TakeFoldedName(std::uint32_t (*hash)(const wchar_t*)) {
    const FoldedName name(in_.TakeCountedString()->View());
    return context_.Intern({hash(name.Text()), name.View()});
}

/// Also loads the object when that is an expression.
ObjectDesignator ExpressionLoader::LoadDesignator(std::int32_t stored) {
    if (stored >= 0) {
        const auto depth = static_cast<std::uint32_t>(stored);
        RequireFormat(depth < openWithCount);
        return {DesignatorCode::With, {.withDepth = depth}};
    }
    const auto known = std::ranges::find(kStoredDesignators, stored);
    RequireFormat(known != kStoredDesignators.end());
    ObjectDesignator object{static_cast<DesignatorCode>(known - kStoredDesignators.begin()), {}};
    if (object.code == DesignatorCode::Expression) Load();
    if (HasName(object.code)) {
        object.name = TakeFoldedName(object.code == DesignatorCode::Path ? HashNameToSeparator : HashName);
    }
    return object;
}

void ExpressionLoader::LoadCall(NodeKind kind) {
    in_.ReadRecord<CallHead>([&](const CallHead& head) {
        in_.RequireRoomFor(head.argumentCount, sizeof(Instruction));
        LoadArguments(LoadCallee(kind, head));
    });
}

/// Emits all of a call that comes before its arguments.
NodeRef<ArgumentListNode> ExpressionLoader::LoadCallee(NodeKind kind, const CallHead& head) {
    const SourcePosition position = PositionOf(head.node.source);
    const auto argumentListOf = [&](auto call) {
        call->argumentsStart = call.Extent();
        return context_.EmitArgListNode(NodeKind::ArgumentList, position, head.argumentCount);
    };
    switch (ShapeOf(kind)) {
        case NodeShape::ProcedureCall:
            return context_.EmitProcedureCallNode(position, TakeFoldedName(HashName), head.argumentCount);
        case NodeShape::MemberCall: {
            const auto call = context_.Emit<MemberCallNode>(kind, position);
            call->object = LoadDesignator(head.designator);
            call->member = TakeFoldedName(HashName);
            return argumentListOf(call);
        }
        case NodeShape::ComputedMemberCall: {
            const auto call = context_.Emit<ObjectCallNode>(kind, position);
            call->object = LoadDesignator(head.designator);
            Load();
            return argumentListOf(call);
        }
        default: {
            const auto call = context_.EmitArgListNode(kind, position, head.argumentCount);
            if (kind == NodeKind::ValueCall) Load();
            return call;
        }
    }
}

void ExpressionLoader::LoadArguments(NodeRef<ArgumentListNode> list) {
    EmitArguments(list, [&] { Load(Place::Argument); });
}

void ExpressionLoader::LoadNativeCall(SourcePosition position) {
    in_.ReadRecord<NativeCallHead>([&](const NativeCallHead& head) {
        const auto resolver = GetNativeMemberResolver();
        RequireFormat(static_cast<bool>(resolver));
        in_.RequireRoomFor(head.argumentCount, sizeof(Instruction));
        NativeMember member{};
        RaiseIfFailed(resolver->ResolveStableId(head.stableId, &member));
        LoadArguments(context_.EmitNativeCallNode(position, member, head.argumentCount));
    });
}

void ExpressionLoader::LoadNamedObject(SourcePosition position) {
    const auto node = context_.Emit<NamedObjectNode>(NodeKind::NamedObject, position);
    node->object = LoadDesignator(static_cast<std::int32_t>(in_.Take<WordHead>().word));
    RequireFormat(node->object.code != DesignatorCode::Expression);
}

void ExpressionLoader::LoadNames(std::uint32_t count) {
    for (; count != 0; --count) {
        const SourcePosition position = PositionOf(in_.Take<std::uint32_t>());
        context_.EmitText(NodeKind::Name, position, in_.TakeCountedString());
    }
}

void ExpressionLoader::LoadMemberChain(SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        RequireFormat(head.count != 0);
        const auto chain = context_.Emit<MemberChainNode>(NodeKind::MemberChain, position);
        chain->count = head.count;
        Load(Place::ChainBase);
        LoadNames(head.count);
        chain.Close();
    });
}

void ExpressionLoader::LoadCounted(NodeKind kind, SourcePosition position) {
    in_.ReadRecord<CountedHead>([&](const CountedHead& head) {
        context_.Emit<CountedNode>(kind, position)->count = head.count;
        if (kind == NodeKind::AssocConstructor) {
            for (std::uint32_t entry = 0; entry < head.count; ++entry) Load(Place::Entry);
        } else {
            Load(kind == NodeKind::SubscriptRef ? Place::ArrayBase : Place::Value);
            LoadValues(head.count);
        }
    });
}

void ExpressionLoader::LoadPoint(SourcePosition position) {
    constexpr std::uint32_t kKnownFlags = PointNode::kRelative | PointNode::kPolar |
                                          PointNode::kThreeDimensional | AllOf(PointNode::kComponentPresent);
    const auto node = context_.Emit<PointNode>(NodeKind::Point, position);
    node->flags = in_.Take<WordHead>().word;
    RequireFormat((node->flags & ~kKnownFlags) == 0);
    LoadValues(node->OperandCount());
}

void ExpressionLoader::LoadCellReference(SourcePosition position) {
    constexpr std::uint32_t kKnownFlags = CellReferenceNode::kR1C1 | CellReferenceNode::kColumnRelative |
                                          CellReferenceNode::kRowRelative |
                                          AllOf(CellReferenceNode::kTextPresent);
    const auto head = in_.Take<CellReferenceHead>();
    RequireFormat((head.flags & ~kKnownFlags) == 0);
    CellReferenceNode& node = *context_.Emit<CellReferenceNode>(NodeKind::CellReference, position);
    node.flags = head.flags;
    node.column = head.column;
    node.row = head.row;
    for (std::size_t index = 0; index < node.texts.size(); ++index) {
        if (head.flags & CellReferenceNode::kTextPresent[index]) {
            node.texts[index] = ArenaCopyCountedText(context_.UnitArena(), in_.TakeCountedString());
        }
    }
}

void ExpressionLoader::LoadReplaced(SourcePosition position) {
    const auto head = in_.Peek<ReplacedRecord>();
    RequireFormat(head.length >= sizeof head && head.objectKind == kReplacementObjectKind);
    const std::span record(in_.Take(head.length), std::size_t{head.length});
    const ObjectNodeLoader loader = GetObjectNodeLoader();
    if (!loader) RaiseRuntimeError(EngineError::CannotExecute);

    const auto node = context_.EmitLinkedNode<ReplacedNode>(NodeKind::Replaced, position);
    node->length = sizeof(ReplacedNode);
    node->object = loader(record);
    RequireFormat(node->object != nullptr);
}

void ExpressionLoader::LoadModuleConstant(SourcePosition position) {
    const std::uint32_t index = in_.Take<WordHead>().word;
    RequireFormat(index < context_.Owner().GetConstantTable().size());
    context_.Emit<ModuleConstantNode>(NodeKind::ModuleConstant, position)->index = index;
}

}  // namespace engine::runtime
