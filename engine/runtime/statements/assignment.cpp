// An assignment evaluates its value once, resolves it and makes it its own, and then assigns it to each
// target.
#include "engine/values/assignment/assignment.h"

#include <ranges>

#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/evaluation/subscript_evaluators.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/assignment/assignment.h"
#include "engine/values/operators/concatenation.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// Takes a string variable's text into safe keeping, without copying it, while code runs that may assign the
/// variable. The variable borrows the text meanwhile.
class TextLoan {
public:
    explicit TextLoan(ValueRecord& variable) : variable_(variable) { MoveValueRaw(text_, variable); }
    TextLoan(const TextLoan&) = delete;
    TextLoan& operator=(const TextLoan&) = delete;
    ~TextLoan() { GiveBack(); }

    /// False when the variable has been assigned since.
    bool GiveBack() noexcept {
        const bool unchanged = variable_.Is(TypeCode::String) && variable_.string == text_.string;
        if (!text_.type.OwnsPayload() || !unchanged) return false;
        text_.type = text_.type.Without(kOwnedBit);
        variable_.type = variable_.type.With(kOwnedBit);
        return true;
    }

    /// tail = text & tail
    void PrependTo(ValueHolder& tail) const {
        ValueHolder whole;
        CopyValue(whole, text_);
        ApplyConcat(whole, tail);
        tail = std::move(whole);
    }

private:
    ValueRecord& variable_;
    ValueHolder text_;
};

bool IsOnlyTarget(const SpanNode& statement, const Node* target, const ValueRecord& variable) {
    return IsVariable(target->word.ExpressionKind()) &&
           &Referent(ReadVariable(target, NodeKind::ParameterRef)) == &variable && target == statement.End();
}

/// `target = head & a & b ...`, where `head` is a variable that owns a string. The other operands are joined
/// first, so that they can be appended in place if the target is `head` itself: a loop of appends is then
/// linear. The operators lie side by side, the last one first.
void AssignJoinedText(const SpanNode& statement, std::span<const Node> operators, ValueRecord& head,
                      const Node* cursor) {
    TextLoan loan(head);
    TextJoiner joiner;
    ValueHolder& tail = joiner.Result();
    bool includesHead = false;
    for (const Node& concatenation : operators | std::views::reverse) {
        ValueHolder operand;
        EvaluateOperand(cursor, operand);
        MarkRunning(concatenation);
        ResolveValueIfFlagged(operand, kIndirectMask);
        // From a binary on it is bytes that are joined, and then the grouping matters.
        if (operand.Is(TypeCode::Binary) && !std::exchange(includesHead, true)) loan.PrependTo(tail);
        if (operators.size() == 1 && !includesHead) {
            MoveValueRaw(tail, operand);
        } else {
            joiner.Append(operand);
        }
    }

    const bool isUnchanged = loan.GiveBack();
    if (!includesHead) {
        if (isUnchanged && IsOnlyTarget(statement, cursor, head) && TryAppendInPlace(head, tail)) return;
        loan.PrependTo(tail);
    }
    AssignToTargets(statement, cursor, tail, DispatchKind::Put);
}

}  // namespace

bool TryAssignJoinedText(const SpanNode& statement) {
    const Node* cursor = Behind(statement);
    while (cursor->word.ExpressionKind() == NodeKind::Concatenate) cursor = Behind(*cursor);
    if (!IsVariable(cursor->word.ExpressionKind())) return false;

    const std::span operators(Behind(statement), cursor);
    ValueRecord& head = Referent(ReadVariable(cursor, NodeKind::Parameter));
    if (!head.Is(TypeCode::String) || !head.type.OwnsPayload()) return false;
    AssignJoinedText(statement, operators, head, cursor);
    return true;
}

void AssignToTargets(const SpanNode& statement, const Node* target, ValueRecord& value, DispatchKind kind) {
    MarkRunning(*Behind(statement));
    ResolveAndOwnValue(value, kDeferredMask);
    // A target may take the payload of the value, so all but the last are given a copy.
    while (SkipNode(*target) < statement.End()) {
        ValueHolder copy;
        CopyValue(copy, value);
        copy.assignKind = kind;
        target = AssignToTarget(*target, copy);
    }
    value.assignKind = kind;
    AssignToTarget(*target, value);
}

const Node* __fastcall AssignToTarget(const Node& target, ValueRecord& value) {
    if (target.word.ExpressionKind() == NodeKind::SubscriptRef) return AssignToElement(target, value);
    ValueHolder reference;
    const Node* next = EvaluateNode(target, reference);
    MarkRunning(target);
    AssignThrough(reference, value);
    return next;
}

const Node* __fastcall RunAssign(const Node& node) {
    return RunAssignInline(As<SpanNode>(node));
}

const Node* __fastcall RunSetAssign(const Node& node) {
    const auto& statement = As<SpanNode>(node);
    const Node* cursor = Behind(statement);
    ValueHolder value;
    EvaluateOperand(cursor, value);
    AssignToTargets(statement, cursor, value, DispatchKind::PutRef);
    return statement.End();
}

}  // namespace engine::runtime
