#include "engine/runtime/statements/loops.h"

#include "classlib/scope_exit.h"
#include "engine/runtime/evaluation/operator_evaluators.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/assignment/assignment.h"
#include "engine/values/assignment/member_access.h"
#include "engine/values/containers/array.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/objects/standard_members.h"
#include "engine/values/operators/arithmetic.h"
#include "engine/values/operators/comparison.h"

namespace engine::runtime {

using namespace compiler;

[[gnu::init_priority(102)]] constinit ObjectPtr scanObjects;

namespace {

/// The body of a loop, with the two jumps that the loop takes.
template <JumpCode Exit, JumpCode Continue>
class LoopBody {
public:
    LoopBody(const Node* first, const SpanNode& loop) : first_(first), end_(loop.End()) { CheckStackLimit(); }

    /// False when the loop is to end.
    [[gnu::always_inline]] bool RunPass() const {
        return RunStatementsInline(first_, end_) || TakeJump(Continue);
    }

    /// What the loop's handler returns. A jump that is meant for an outer statement stays pending.
    const Node* Finish() const {
        TakeJump(Exit);
        return CurrentFrame().loopControl == JumpCode::None ? end_ : nullptr;
    }

private:
    const Node* const first_;
    const Node* const end_;
};

using DoBody = LoopBody<JumpCode::ExitDo, JumpCode::ContinueDo>;
using ForBody = LoopBody<JumpCode::ExitFor, JumpCode::ContinueFor>;
using ForEachBody = LoopBody<JumpCode::ExitForEach, JumpCode::ContinueForEach>;
using ScanBody = LoopBody<JumpCode::ExitScan, JumpCode::ContinueScan>;

/// The variable of a FOR or a FOREACH. It may also be an element, whose subscripts are evaluated once.
class LoopVariable {
public:
    explicit LoopVariable(const Node*& cursor) : node_(*cursor) { cursor = EvaluateNode(node_, reference_); }

    /// The variable; or the reference that stands for an element, which is never a number itself.
    ValueRecord& Record() { return Referent(reference_); }

    /// Replaces whatever the variable holds, also an object.
    void Store(ValueRecord& value) {
        MarkRunning(node_);
        value.assignKind = DispatchKind::Put;
        if (IsPlainReference(reference_)) return StoreValue(*reference_.reference.target, value);
        AssignThrough(reference_, value);
    }

    ValueHolder Load() const {
        MarkRunning(node_);
        return ResolvedCopy(reference_, kIndirectMask);
    }

private:
    const Node& node_;
    ValueHolder reference_;
};

void EvaluateNumber(const Node*& cursor, ValueRecord& number) {
    EvaluateResolved(cursor, number);
    ConvertValueToNumberInPlace(number);
    MakeValueOwned(number);
}

/// The count of a FOR statement. The body may assign the variable, so each step looks at it afresh.
class Counter {
public:
    /// Evaluates the operands, and gives the variable its start value.
    static void Run(const BlockNode& loop, const ForBody& body) {
        const Node* cursor = Behind(loop);
        ValueHolder start;
        EvaluateResolved(cursor, start);
        MakeValueOwned(start);
        Counter counter(cursor, loop.Body());
        counter.variable_.Store(start);
        for (bool goesOn = counter.IsWithinLimit(); goesOn && body.RunPass();) goesOn = counter.Step();
    }

private:
    Counter(const Node* cursor, const Node* body) : variable_(cursor), record_(variable_.Record()) {
        EvaluateNumber(cursor, limit_);
        step_.SetInt32(1);
        if (cursor < body) EvaluateNumber(cursor, step_);
        ValueHolder zero;
        zero.SetInt32(0);
        endOrder_ = CompareValues(zero, step_) > 0 ? -1 : 1;
        countsIntegers_ = AreBothInt32(limit_, step_);
    }

    /// False when the variable has passed the limit.
    [[gnu::always_inline]] bool Step() {
        std::int32_t next;
        if (countsIntegers_ && record_.Is(TypeCode::Int32) &&
            TryCombineInt32<ArithmeticOperator::Add>(record_.int32, step_.int32, next)) [[likely]] {
            record_.int32 = next;
            return endOrder_ > 0 ? next <= limit_.int32 : next >= limit_.int32;
        }
        return StepInGeneral();
    }

    [[gnu::noinline]] bool StepInGeneral() {
        ValueHolder sum = variable_.Load();
        ValueHolder step;
        CopyValue(step, step_);
        ApplyArithmetic<ArithmeticOperator::Add>(sum, step);
        variable_.Store(sum);
        return IsWithinLimit();
    }

    bool IsWithinLimit() const {
        ValueHolder value = variable_.Load();
        return CompareValues(value, limit_) != endOrder_;
    }

    LoopVariable variable_;
    ValueRecord& record_;
    ValueHolder limit_;
    ValueHolder step_;
    std::int32_t endOrder_;  ///< The order of the variable and the limit that ends the loop.
    bool countsIntegers_;
};

// Each of these hands the elements to `visit` for as long as that answers true.

template <class Visit>
void VisitArray(ForEachRecord& record, Visit visit) {
    const ArrayValue& array = ArrayOf(record.source);
    if (BoundsOf(array).size() > 1) RaiseRuntimeError(EngineError::ForEachMultiDimensional);
    while (record.position < array.count && visit(GetArrayElement(array, record.position))) ++record.position;
}

template <class Visit>
void VisitAssoc(ForEachRecord& record, Visit visit) {
    record.entry = AssocOf(record.source).first;
    while (record.entry && visit(record.entry->value)) record.entry = record.entry->next;
}

template <class Visit>
void VisitCollection(ForEachRecord& record, const Node& source, Visit visit) {
    const classlib::ComPtr<IEngineEnumerator> enumerator = GetObjectEnumerator(*record.source.object);
    for (;;) {
        ValueHolder element;
        MarkRunning(source);
        if (enumerator->NextValue(element) != IEngineEnumerator::kDelivered) return;
        ++record.position;
        ResolveAndOwnValue(element, kDeferredMask);
        if (!visit(element)) return;
    }
}

IEngineObject& RequireScanObjects() {
    if (!scanObjects || IsNothing(scanObjects.get())) RaiseRuntimeError(EngineError::NoScanObjects);
    return *scanObjects;
}

ObjectPtr FindScanSource(const BlockNode& loop) {
    ValueHolder source;
    if (!loop.HasOperands()) {
        MarkRunning(loop);
        CArgFrame noArguments;
        InvokeStandardMember(*ObjectPtr{&RequireScanObjects()}, StandardMember::Current,
                             EngineError::CannotScan, DispatchKind::Get, noArguments, source);
        return RequireObject(source);
    }

    const Node* cursor = Behind(loop);
    ValueHolder operand;
    EvaluateResolved(cursor, operand);
    if (operand.type.IsEngineObject()) return RequireObject(operand);
    MakeValueOwned(operand);
    GetItem(RequireScanObjects(), {static_cast<const ValueRecord*>(&operand), 1}, source);
    return RequireObject(source);
}

}  // namespace

const Node* __fastcall RunDoLoop(const Node& statement) {
    const auto& loop = As<SpanNode>(statement);
    const DoBody body(Behind(loop), loop);
    while (body.RunPass()) {
    }
    return body.Finish();
}

const Node* __fastcall RunConditionalLoop(const Node& statement) {
    const auto& loop = As<BlockNode>(statement);
    const NodeKind kind = loop.word.StatementKind();
    const bool goesOnWhen = kind == NodeKind::DoWhile || kind == NodeKind::LoopWhile;
    const DoBody body(loop.Body(), loop);
    for (bool tests = kind < NodeKind::LoopWhile;; tests = true) {
        const Node* condition = Behind(loop);
        if ((tests && EvaluateCondition(condition) != goesOnWhen) || !body.RunPass()) return body.Finish();
    }
}

const Node* __fastcall RunFor(const Node& statement) {
    const auto& loop = As<BlockNode>(statement);
    const ForBody body(loop.Body(), loop);
    Counter::Run(loop, body);
    return body.Finish();
}

const Node* __fastcall RunForEach(const Node& statement) {
    const auto& loop = As<SpanNode>(statement);
    const Node& source = *Behind(loop);
    const Node* cursor = &source;
    ForEachRecord record{CurrentFrame().forEach};
    EvaluateResolved(cursor, record.source);
    HoldValue(record.source);
    LoopVariable variable(cursor);

    const classlib::ScopedValue innermost{CurrentFrame().forEach, &record};
    const ForEachBody body(cursor, loop);
    const auto visit = [&](ValueRecord& element) {
        // Each element is visited once, so the variable may have its payload.
        ValueHolder value;
        if (element.type.OwnsPayload()) {
            MoveValueRaw(value, element);
        } else {
            CopyValue(value, element);
        }
        variable.Store(value);
        return body.RunPass();
    };

    MarkRunning(source);
    if (record.source.Is(TypeCode::Array)) {
        VisitArray(record, visit);
    } else if (record.source.Is(TypeCode::AssocArray)) {
        VisitAssoc(record, visit);
    } else if (record.source.type.IsEngineObject()) {
        VisitCollection(record, source, visit);
    } else if (!record.source.IsNil()) {
        RaiseRuntimeError(EngineError::NotCollection);
    }
    return body.Finish();
}

void ForeachIndex(ValueRecord& out) {
    const ForEachRecord* record = RunningCode().frame ? CurrentFrame().forEach : nullptr;
    if (!record) RaiseRuntimeError(EngineError::NoForEachLoop);
    if (const AssocEntry* entry = record->entry) {
        return entry->hasTextKey ? out.SetBorrowedString(entry->KeyText()) : out.SetInt32(entry->keyWord);
    }
    const bool hasBounds = record->source.Is(TypeCode::Array) && !BoundsOf(ArrayOf(record->source)).empty();
    out.SetInt32(record->position + (hasBounds ? BoundsOf(ArrayOf(record->source)).front().lower : 0));
}

const Node* __fastcall RunScan(const Node& statement) {
    const auto& loop = As<BlockNode>(statement);
    const ObjectPtr source = FindScanSource(loop);
    MarkRunning(loop);
    RequireStandardMember(*source, StandardMember::Current, EngineError::CannotScan);
    const classlib::ComPtr<IEngineEnumerator> enumerator = GetObjectEnumerator(*source);

    const ScanBody body(loop.Body(), loop);
    while (enumerator->ScanNext() == IEngineEnumerator::kDelivered && body.RunPass()) MarkRunning(loop);
    return body.Finish();
}

}  // namespace engine::runtime
