#include <functional>

#include "engine/compiler/code/extensions.h"
#include "engine/runtime/calls/call_evaluators.h"
#include "engine/runtime/evaluation/host_operations.h"
#include "engine/runtime/evaluation/object_evaluators.h"
#include "engine/runtime/evaluation/operator_evaluators.h"
#include "engine/runtime/evaluation/subscript_evaluators.h"
#include "engine/values/operators/concatenation.h"
#include "engine/values/operators/logical.h"
#include "engine/values/operators/membership.h"
#include "engine/values/pattern/like_operator.h"

namespace engine::runtime {

using namespace compiler;

namespace {

template <NodeKind Kind>
const Node* __fastcall EvaluateVariable(const Node& node, ValueRecord& out) {
    const Node* cursor = &node;
    CopyOperand(out, ReadVariableOfKind<Kind>(cursor));
    return cursor;
}

template <NodeKind ValueForm>
const Node* __fastcall EvaluateReference(const Node& node, ValueRecord& out) {
    const Node* cursor = &node;
    MakeReference(out, ReadVariableOfKind<ValueForm>(cursor));
    return cursor;
}

const Node* __fastcall EvaluateConstant(const Node& node, ValueRecord& out) {
    const auto& constant = As<ConstantNode>(node);
    CopyValue(out, constant.value);
    return Behind(constant);
}

const Node* __fastcall EvaluateModuleConstant(const Node& node, ValueRecord& out) {
    const auto& constant = As<ModuleConstantNode>(node);
    CopyValue(out, *CurrentFrame().module->ConstantSlot(constant.index));
    return Behind(constant);
}

const Node* __fastcall EvaluateReplaced(const Node& node, ValueRecord& out) {
    const auto& replaced = As<ReplacedNode>(node);
    MarkRunning(node);
    replaced.object->Evaluate(&out);
    return replaced.End();
}

const Node* __fastcall RefuseNode(const Node& node, ValueRecord&) {
    MarkRunning(node);
    RaiseRuntimeError(EngineError::Internal);
}

struct Row {
    NodeKind kind;
    Evaluator* evaluator;
};

using enum NodeKind;

constexpr Row kRows[] = {
    {Parameter, EvaluateVariable<Parameter>},
    {Local, EvaluateVariable<Local>},
    {StaticLocal, EvaluateVariable<StaticLocal>},
    {Result, EvaluateVariable<Result>},
    {ModuleVariable, EvaluateVariable<ModuleVariable>},
    {FrameVariable, EvaluateVariable<FrameVariable>},
    {HostModuleVariable, EvaluateVariable<ModuleVariable>},
    {ParameterRef, EvaluateReference<Parameter>},
    {LocalRef, EvaluateReference<Local>},
    {StaticLocalRef, EvaluateReference<StaticLocal>},
    {ResultRef, EvaluateReference<Result>},
    {ModuleVariableRef, EvaluateReference<ModuleVariable>},
    {FrameVariableRef, EvaluateReference<FrameVariable>},
    {HostModuleVariableRef, EvaluateReference<ModuleVariable>},

    {ProcedureCall, EvaluateProcedureCall},
    {ValueCall, EvaluateValueCall},
    {MemberCall, EvaluateMemberCall},
    {ComputedMemberCall, EvaluateMemberCall},
    {DefaultCall, EvaluateMemberCall},
    {NativeCall, EvaluateMemberCall},
    {MemberTarget, EvaluateMemberTarget},
    {ComputedMemberTarget, EvaluateMemberTarget},
    {DefaultTarget, EvaluateMemberTarget},

    {NamedObject, EvaluateNamedObject},
    {MissingObject, EvaluateMissingObject},
    {MemberChain, EvaluateMemberChain},
    {Subscript, EvaluateSubscript},
    {SubscriptRef, EvaluateSubscriptReference},
    {Constant, EvaluateConstant},
    {AssocConstructor, EvaluateAssocConstructor},
    {Point, EvaluatePoint},
    {CellReference, EvaluateCellReference},
    {Replaced, EvaluateReplaced},
    {ModuleConstant, EvaluateModuleConstant},
    {Convert, EvaluateConversion},

    {UnaryPlus, EvaluateUnary<ApplyUnaryPlus>},
    {Negate, EvaluateUnary<ApplyNegate>},
    {Not, EvaluateNot},
    {BitNot, EvaluateUnary<ApplyNotB>},
    {Power, EvaluateBinary<General<ApplyPower>>},
    {Multiply, EvaluateBinary<Arithmetic<ArithmeticOperator::Multiply>>},
    {Divide, EvaluateBinary<Arithmetic<ArithmeticOperator::Divide>>},
    {Modulo, EvaluateBinary<Division<ModuloInt32, ApplyModulo>>},
    {IntegerDivide, EvaluateBinary<Division<IntDivideInt32, ApplyIntDivide>>},
    {Add, EvaluateBinary<Arithmetic<ArithmeticOperator::Add>>},
    {Subtract, EvaluateBinary<Arithmetic<ArithmeticOperator::Subtract>>},
    {Concatenate, EvaluateBinary<General<ApplyConcat>>},
    {And, EvaluateAndOr},
    {Or, EvaluateAndOr},
    {BitAnd, EvaluateBinary<Bitwise<std::bit_and<>, ApplyAndB>>},
    {BitOr, EvaluateBinary<Bitwise<std::bit_or<>, ApplyOrB>>},
    {BitXor, EvaluateBinary<Bitwise<std::bit_xor<>, ApplyXorB>>},
    {Colon, EvaluateObjectOperator},
    {DoubleColon, EvaluateObjectOperator},
    {Equal, EvaluateComparison},
    {NotEqual, EvaluateComparison},
    {Less, EvaluateComparison},
    {LessEqual, EvaluateComparison},
    {GreaterEqual, EvaluateComparison},
    {Greater, EvaluateComparison},
    {Is, EvaluateBinary<General<ApplyTest<ApplyIs>>>},
    {In, EvaluateBinary<General<ApplyTest<ApplyIn>>>},
    {Like, EvaluateBinary<General<ApplyTest<ApplyLike>>>},
    {Match, EvaluateBinary<General<ApplyTest<ApplyMatch>>>},
    {LikeConstant, EvaluateConstantPattern},
    {MatchConstant, EvaluateConstantPattern},
};
static_assert(std::size(kRows) == ToIndex(MatchConstant) - kFirstExpressionKind + 1, "one row for each kind");

}  // namespace

constexpr std::array<Evaluator*, NodeWord::kExpressionBit> ExpressionEvaluatorTable = [] {
    std::array<Evaluator*, NodeWord::kExpressionBit> table{};
    table.fill(RefuseNode);
    for (const Row& row : kRows) table[ToIndex(row.kind) - kFirstExpressionKind] = row.evaluator;
    return table;
}();

}  // namespace engine::runtime
